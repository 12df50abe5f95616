/*
 * Picks the player from the class of the address; PlayerKind::None is never the answer here.
 */
#include "PlayerChoice.h"

#include "StationAddress.h"

PlayerKind PlayerKindFor(const QString& text) {
    switch (ClassifyAddress(text)) {
    case AddressKind::WebPage:
        return PlayerKind::WebPage;
    case AddressKind::RealMedia:
        return PlayerKind::RealMedia;
    default:
        return PlayerKind::Media;
    }
}

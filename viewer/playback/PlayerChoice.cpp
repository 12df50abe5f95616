#include "PlayerChoice.h"

#include "StationAddress.h"

int PlayerKindFor(const QString& text) {
    switch (ClassifyAddress(text)) {
    case AddressKind::WebPage:
        return 2;
    case AddressKind::RealMedia:
        return 1;
    default:
        return 0;
    }
}

bool IsActiveMediaState(int playState) {
    switch (playState) {
    case 3: // playing
    case 4: // scanning forward
    case 5: // scanning backward
    case 6: // buffering
    case 7: // waiting
    case 9: // transitioning
        return true;
    default:
        return false;
    }
}

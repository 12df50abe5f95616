#include "PlayerChoice.h"

#include <QByteArray>

namespace {

// Upper and lower case of ASCII letters only, as the address tests want.
QByteArray AsciiUpper(const QString& text) {
    return text.toLatin1().toUpper();
}

} // namespace

bool IsRealMediaUrl(const QString& address) {
    const QByteArray upper = AsciiUpper(address);
    if (upper.contains("MMS:/"))
        return false;
    for (const char* extension : {".RM", ".RT", ".RA", ".RMVB", ".RP", ".RV"}) {
        if (upper.contains(extension))
            return true;
    }
    return false;
}

bool IsWebPageText(const QString& text) {
    return text.contains(QLatin1String("<html>"), Qt::CaseInsensitive);
}

int PlayerKindFor(const QString& text) {
    if (IsWebPageText(text))
        return 2;
    return IsRealMediaUrl(text) ? 1 : 0;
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

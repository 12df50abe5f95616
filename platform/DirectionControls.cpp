/*
 * The one-character test serves twice, first to look for a match at all, then to remove each match
 * from a copy.
 */
#include "DirectionControls.h"

#include <algorithm>

bool IsDirectionControl(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString WithoutDirectionControls(const QString& text) {
    if (std::none_of(text.cbegin(), text.cend(), IsDirectionControl))
        return text;
    QString kept = text;
    kept.removeIf(IsDirectionControl);
    return kept;
}

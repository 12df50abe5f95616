#pragma once

#include <QDateTime>
#include <QStringView>
#include <optional>

// An XMLTV time as guides write it: "YYYYMMDDhhmmss" followed by a zone
// offset ("+0100", "-0530") or a zone's name ("BST", "CET", "EST"), or
// without one (then UTC), or shorter (no seconds, no minutes). None when it
// is no such time; a zone named but not known is then put in `unknownZone`.
std::optional<QDateTime> ReadXmltvTime(QStringView text, QString* unknownZone = nullptr);

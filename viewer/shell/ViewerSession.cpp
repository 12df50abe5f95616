/*
 * Turns a ViewerSession into the settings file's "Session" section and back. Reading starts from
 * the struct's defaults and replaces only what parses and lies in range, so a damaged entry costs
 * no more than its own setting, or the window's place as a whole. Writing gathers the entries in
 * one list and hands them over in a single call. Both directions share the section, key and page
 * names, which have to stay in step.
 */
#include "ViewerSession.h"

#include "IniFile.h"

#include <QStringList>
#include <array>
#include <climits>

namespace {

const QString kSection = QStringLiteral("Session");

// The index is the ListPage value, cast both ways below, so the order must follow that enum. The
// names are what the file stores: after a rename, an older entry matches nothing and the default
// page is used.
constexpr std::array kPageNames{"Genres", "Countries", "Favourites"};

// A whole number in [least, most], or nothing.
std::optional<int> readNumber(const IniFile& file, const QString& key, int least, int most) {
    bool ok = false;
    // A missing key yields an empty string, which toInt refuses just as it does "12x" or a number
    // too big for int.
    const int value = file.ReadString(kSection, key, QString()).toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

QString flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ViewerSession ReadViewerSession(const IniFile& file) {
    ViewerSession session;
    const QString page = file.ReadString(kSection, QStringLiteral("Page"), QString());
    for (std::size_t i = 0; i < kPageNames.size(); ++i) {
        if (page.compare(QLatin1String(kPageNames[i]), Qt::CaseInsensitive) == 0)
            session.page = ListPage(i);
    }
    session.station = readNumber(file, QStringLiteral("Station"), 1, INT_MAX);
    // Out of range is dropped, not clamped: a stored 150 gives the default 10, not 100.
    session.volume = readNumber(file, QStringLiteral("Volume"), 0, 100).value_or(session.volume);
    session.muted = file.ReadBool(kSection, QStringLiteral("Muted"), session.muted);

    // The place counts only as a whole; a screen may lie left of or above
    // the primary one, so negative positions are fine.
    constexpr int kFar = 100000;
    const auto left = readNumber(file, QStringLiteral("Left"), -kFar, kFar);
    const auto top = readNumber(file, QStringLiteral("Top"), -kFar, kFar);
    const auto width = readNumber(file, QStringLiteral("Width"), 1, kFar);
    const auto height = readNumber(file, QStringLiteral("Height"), 1, kFar);
    // With Width=0, say, the other three are ignored too and the rectangle stays null.
    if (left && top && width && height)
        session.window = QRect(*left, *top, *width, *height);
    session.maximized = file.ReadBool(kSection, QStringLiteral("Maximized"), session.maximized);

    session.stationListShown =
        file.ReadBool(kSection, QStringLiteral("StationList"), session.stationListShown);
    session.stationInformationShown = file.ReadBool(kSection, QStringLiteral("StationInformation"),
                                                    session.stationInformationShown);
    session.resumeLastChannel =
        file.ReadBool(kSection, QStringLiteral("ResumeLastChannel"), session.resumeLastChannel);
    return session;
}

void WriteViewerSession(IniFile& file, const ViewerSession& session) {
    // Without a station an empty text is written, which readNumber takes as no station.
    QList<std::pair<QString, QString>> values{
        {QStringLiteral("Page"), QLatin1String(kPageNames[std::size_t(session.page)])},
        {QStringLiteral("Station"),
         session.station ? QString::number(*session.station) : QString()},
        {QStringLiteral("Volume"), QString::number(session.volume)},
        {QStringLiteral("Muted"), flag(session.muted)},
        {QStringLiteral("Maximized"), flag(session.maximized)},
        {QStringLiteral("StationList"), flag(session.stationListShown)},
        {QStringLiteral("StationInformation"), flag(session.stationInformationShown)},
        {QStringLiteral("ResumeLastChannel"), flag(session.resumeLastChannel)},
    };
    // A null rectangle has no place to keep, so its four keys are left out of the write.
    if (!session.window.isNull())
        values << std::pair{QStringLiteral("Left"), QString::number(session.window.left())}
               << std::pair{QStringLiteral("Top"), QString::number(session.window.top())}
               << std::pair{QStringLiteral("Width"), QString::number(session.window.width())}
               << std::pair{QStringLiteral("Height"), QString::number(session.window.height())};
    file.WriteStrings(kSection, values);
}

#pragma once

#include "ListPage.h"

#include <QRect>
#include <optional>

class IniFile;

// What the viewer picks up where it was left: kept per user in the
// "Session" section of the system's settings file. The filter text is not
// part of it: every start shows the whole lists.
struct ViewerSession {
    ListPage page = ListPage::Genres;
    std::optional<int> station; // the selected station's id
    int volume = 10;            // the slider's value, 0 to 100
    bool muted = false;
    QRect window; // the window's area without its frame; null for the default place
    bool maximized = false;
    bool stationListShown = true;
    bool stationInformationShown = true;
    bool resumeLastChannel = false;

    bool operator==(const ViewerSession&) const = default;
};

// A value that is missing, damaged or out of range reads as its default;
// none of them is worth a word to the user.
ViewerSession ReadViewerSession(const IniFile& file);
// In one write. Throws IniFileError when the file cannot be written.
void WriteViewerSession(IniFile& file, const ViewerSession& session);

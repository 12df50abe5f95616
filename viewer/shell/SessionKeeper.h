#pragma once

#include "ViewerSession.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TfrmMain;

// Picks the viewer up where it was left: the page, the selected station,
// the volume, the window's place and the view toggles, and on request plays
// the last channel again. Owns the View menu's "Resume Last Channel at
// Start" item.
class SessionKeeper : public QObject {
    Q_OBJECT
public:
    // Reads what `filePath` remembers; adds the resume item to `viewMenu`.
    SessionKeeper(TfrmMain& window, QString filePath, QMenu* viewMenu);

    // Once, when the window is first shown: puts everything back, and plays
    // the selected station when the resume item is checked.
    void restore();
    // The state to keep, read off the window as it is now.
    ViewerSession capture() const;
    // Throws IniFileError when the file cannot be written.
    void save(const ViewerSession& session) const;

private:
    void selectStation(int id);

    TfrmMain& m_window;
    QString m_filePath;
    ViewerSession m_remembered;
    QAction* m_resume = nullptr;
    bool m_restored = false;
};

#pragma once

#include <QWidget>

class Dialogs;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Shell;
class SongHistory;

// The address that looks `song` up: `search` with its "%1" replaced by the
// song in quotes, percent-encoded.
QString SongSearchAddress(const QString& search, const QString& song);

// "Song History": the songs heard, most recent first, filtered as the user
// types; a line can be copied or looked up in the browser.
class SongHistoryWindow : public QWidget {
    Q_OBJECT
public:
    SongHistoryWindow(const SongHistory& history, Shell& shell, Dialogs& dialogs, QWidget* parent);

    QLineEdit* filter = nullptr;
    QTreeWidget* songs = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* searchWeb = nullptr;

private:
    void fill();
    void applyFilter();
    // The entry of the current row; -1 when none is.
    int currentEntry() const;
    void copyLine();
    void searchTheWeb();

    const SongHistory& m_history;
    Shell& m_shell;
    Dialogs& m_dialogs;
};

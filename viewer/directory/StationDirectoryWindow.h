#pragma once

#include "DirectoryRecords.h"
#include "DirectorySearch.h"

#include <QTimer>
#include <QWidget>
#include <vector>

class DirectoryResults;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The "Station Directory" window: the search as the user sets it and the
// stations found. It shows and asks; its part does the asking of the
// directory. Not modal: the main window plays on beside it.
class StationDirectoryWindow : public QWidget {
    Q_OBJECT
public:
    enum class List { Countries, Languages, Tags };

    explicit StationDirectoryWindow(QWidget* owner);

    DirectorySearch search() const;
    // Puts `name` in the name field, as if typed and Enter pressed.
    void searchName(const QString& name);

    void setList(List list, const std::vector<DirectoryListEntry>& entries);
    // A search was sent: the table keeps what it shows until the answer.
    void showSearching();
    // The first page of a search, or the next one.
    void showPage(std::vector<DirectoryStation> stations, bool next);
    // No server answered: said with the reason; what was shown stays.
    void showUnreachable(const QString& reason);
    void showStatus(const QString& text);

    const DirectoryResults& results() const { return *m_results; }
    DirectoryResults& results() { return *m_results; }

signals:
    void searchRequested();
    void moreRequested();
    void playRequested(int row);
    // "Add to My Channels" (`favourite` false) or "Add to Favourites".
    void keepRequested(int row, bool favourite);
    // "Vote" for the current row's station.
    void voteRequested(int row);
    // The window was closed (or hidden): its place is worth keeping.
    void hidden();
    // The result rows from `first` to `last` came into sight: their logos
    // are wanted.
    void rowsShown(int first, int last);

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Says which rows are in sight, once the table has laid them out.
    void sayRowsShown();

    void playCurrent();
    // Play and the two Add commands act on the current row.
    void enableRowCommands(bool enabled);

    QLineEdit* m_name;
    QComboBox* m_country;
    QComboBox* m_language;
    QComboBox* m_tag;
    QComboBox* m_order;
    QTableView* m_table;
    QPushButton* m_play;
    QPushButton* m_more;
    QPushButton* m_add;
    QPushButton* m_favourite;
    QPushButton* m_vote;
    QLabel* m_status;
    DirectoryResults* m_results;
    // Typing asks after a pause, so a word typed is one request.
    QTimer m_typing;
};

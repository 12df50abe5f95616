#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// One row of the "TV Guide Sources" window.
struct GuideSourceRow {
    QString address;
    bool fromPlaylist = false;
    QString state; // "Read 17 Dec 14:02", or why it failed
};

// The "TV Guide Sources" window: the guide addresses of the playlists and
// the user's own, each with how it fared; it shows and forwards.
class GuideSourcesWindow : public QDialog {
    Q_OBJECT
public:
    explicit GuideSourcesWindow(QWidget* parent);

    void showSources(const QList<GuideSourceRow>& rows);
    // Why the address typed was not added; empty clears it.
    void showFault(const QString& text);

    QTreeWidget* sources = nullptr;
    QLineEdit* address = nullptr;
    QPushButton* add = nullptr;
    QPushButton* addFile = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* refreshNow = nullptr;
    QLabel* fault = nullptr;

signals:
    void addRequested(const QString& address);
    void addFileRequested();
    void removeRequested(const QString& address);
    void refreshRequested();
};

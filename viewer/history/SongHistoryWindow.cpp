/*
 * Shows the song history as a table that a text field narrows, and copies or looks up the current
 * row. Each row stores its entry's index in the history rather than the song itself, so a change
 * of the history rebuilds all rows through fill, which ends by filtering again. Filtering only
 * hides rows and keeps the current row on a visible one; the buttons, shortcuts and row activation
 * then act on that row.
 */
#include "SongHistoryWindow.h"

#include "Dialogs.h"
#include "Settings.h"
#include "Shell.h"
#include "SongHistory.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// For the search text "find?q=%1" and the song "A & B" the result is "find?q=%22A%20%26%20B%22":
// encoding keeps the ampersand from ending the query value. A search text without "%1" comes back
// unchanged.
QString SongSearchAddress(const QString& search, const QString& song) {
    const QString quoted = QLatin1Char('"') + song + QLatin1Char('"');
    return QString(search).replace(QStringLiteral("%1"),
                                   QString::fromLatin1(QUrl::toPercentEncoding(quoted)));
}

SongHistoryWindow::SongHistoryWindow(const SongHistory& history, Shell& shell, Dialogs& dialogs,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_history(history), m_shell(shell), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("songHistoryWindow"));
    setWindowTitle(tr("Song History"));
    resize(620, 420);

    filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("edtSongFilter"));
    filter->setPlaceholderText(tr("Filter by song or station"));
    filter->setAccessibleName(tr("Filter"));
    filter->setClearButtonEnabled(true);

    songs = new QTreeWidget(this);
    songs->setObjectName(QStringLiteral("lstSongs"));
    songs->setAccessibleName(tr("Songs heard"));
    songs->setHeaderLabels({tr("Time"), tr("Station"), tr("Song")});
    songs->setRootIsDecorated(false);
    songs->setUniformRowHeights(true);
    songs->header()->setStretchLastSection(true);
    songs->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents); // the whole time
    songs->setColumnWidth(1, 160);

    copy = new QPushButton(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("btnCopySong"));
    searchWeb = new QPushButton(tr("&Search the Web"), this);
    searchWeb->setObjectName(QStringLiteral("btnSearchSong"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    buttons->addButton(searchWeb, QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter);
    layout->addWidget(songs, 1);
    layout->addWidget(buttons);
    setTabOrder(filter, songs);

    connect(filter, &QLineEdit::textChanged, this, &SongHistoryWindow::applyFilter);
    // Down goes from the filter into what it left.
    connect(new QShortcut(QKeySequence(Qt::Key_Down), filter, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, songs, [this] { songs->setFocus(); });
    // Limited to the list, so the copy key in the filter field still copies the text selected
    // there.
    connect(new QShortcut(QKeySequence::Copy, songs, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &SongHistoryWindow::copyLine);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(copy, &QPushButton::clicked, this, &SongHistoryWindow::copyLine);
    connect(searchWeb, &QPushButton::clicked, this, &SongHistoryWindow::searchTheWeb);
    connect(songs, &QTreeWidget::itemActivated, this, &SongHistoryWindow::searchTheWeb);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(&history, &SongHistory::changed, this, &SongHistoryWindow::fill);
    fill();
}

// The rows are made anew because a song put at the front shifts the index of every older one.
// Clearing also drops the current row, so applyFilter then picks the first row shown.
void SongHistoryWindow::fill() {
    songs->clear();
    const QLocale locale;
    QList<QTreeWidgetItem*> rows;
    const QList<SongHeard>& heard = m_history.songs();
    rows.reserve(heard.size());
    for (int i = 0; i < heard.size(); ++i) {
        auto* row =
            new QTreeWidgetItem({locale.toString(heard[i].at.toLocalTime(), QLocale::ShortFormat),
                                 heard[i].station, heard[i].song});
        row->setData(0, Qt::UserRole, i);
        row->setToolTip(2, heard[i].song.toHtmlEscaped());
        rows << row;
    }
    // Added in one call rather than row by row, which spares the view an update for each.
    songs->addTopLevelItems(rows);
    applyFilter();
}

void SongHistoryWindow::applyFilter() {
    // Blank filter text matches everything, so all rows come back.
    const QString text = filter->text().trimmed();
    const QList<SongHeard>& heard = m_history.songs();
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < songs->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = songs->topLevelItem(i);
        const bool shown = heard.value(row->data(0, Qt::UserRole).toInt()).matches(text);
        row->setHidden(!shown);
        if (shown && !first)
            first = row;
    }
    // A current row that still matches is kept while the user types. Otherwise the first match
    // becomes current, or none when nothing matches, and currentEntry then gives -1.
    if (!songs->currentItem() || songs->currentItem()->isHidden())
        songs->setCurrentItem(first);
    copy->setEnabled(first != nullptr);
    searchWeb->setEnabled(first != nullptr);
}

int SongHistoryWindow::currentEntry() const {
    const QTreeWidgetItem* row = songs->currentItem();
    // A hidden row can still be the tree's current one, so it counts as none here.
    if (!row || row->isHidden())
        return -1;
    return row->data(0, Qt::UserRole).toInt();
}

void SongHistoryWindow::copyLine() {
    const int entry = currentEntry();
    if (entry >= 0)
        QApplication::clipboard()->setText(m_history.songs().value(entry).line());
}

void SongHistoryWindow::searchTheWeb() {
    const int entry = currentEntry();
    if (entry < 0)
        return;
    const QString address =
        SongSearchAddress(Settings::songSearchUrl(), m_history.songs().value(entry).song);
    // The callback holds the Dialogs pointer and not `this`, so it does not depend on the window
    // still existing when it is called; the Dialogs object must outlive it.
    Dialogs* const dialogs = &m_dialogs;
    m_shell.openUrl(address, [dialogs](const QString& reason) {
        dialogs->message(tr("Search the Web"),
                         tr("The browser could not be started: %1.").arg(reason),
                         Dialogs::Icon::Error);
    });
}

/*
 * Shows the guide sources with their state and turns clicks into signals; it changes no source
 * itself. A click on Add or Remove leaves the list as it is until the receiver calls showSources
 * with the new rows. showFault gives the answer to an address that was entered.
 */
#include "GuideSourcesWindow.h"

#include "PlainToolTip.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
    // then take Enter away from Add.
    button->setAutoDefault(false);
    return button;
}

} // namespace

GuideSourcesWindow::GuideSourcesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GuideSourcesWindow"));
    setWindowTitle(tr("TV Guide Sources"));
    sources = new QTreeWidget(this);
    sources->setObjectName(QStringLiteral("guideSources"));
    sources->setAccessibleName(tr("TV guide sources"));
    sources->setHeaderLabels({tr("Address"), tr("From"), tr("State")});
    sources->setRootIsDecorated(false);
    sources->header()->setStretchLastSection(true);
    sources->setColumnWidth(0, 340);
    sources->setColumnWidth(1, 80);
    address = new QLineEdit(this);
    address->setObjectName(QStringLiteral("guideAddress"));
    address->setAccessibleName(tr("Guide address"));
    address->setPlaceholderText(tr("http://... or a file, .xml or .xml.gz"));
    add = Button(tr("Add"), "guideAdd", this);
    addFile = Button(tr("Add File..."), "guideAddFile", this);
    remove = Button(tr("Remove"), "guideRemove", this);
    refreshNow = Button(tr("Refresh Now"), "guideRefresh", this);
    fault = new QLabel(this);
    fault->setObjectName(QStringLiteral("guideFault"));
    // The fault can quote what the user typed; as plain text, markup in it is shown and not
    // interpreted.
    fault->setTextFormat(Qt::PlainText);
    fault->setWordWrap(true);
    // A hidden label takes no room in the layout until showFault has something to say.
    fault->hide();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter in the address adds it; the window closes by its button.
    close->button(QDialogButtonBox::Close)->setAutoDefault(false);
    add->setDefault(true);

    auto* adding = new QHBoxLayout;
    adding->addWidget(address, 1);
    adding->addWidget(add);
    adding->addWidget(addFile);
    auto* acting = new QHBoxLayout;
    acting->addWidget(remove);
    acting->addWidget(refreshNow);
    acting->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sources, 1);
    layout->addLayout(acting);
    layout->addLayout(adding);
    layout->addWidget(fault);
    layout->addWidget(close);
    resize(720, 360);

    // Only spaces at the ends are taken off. The text may be empty or no address at all, so the
    // receiver has to check it.
    connect(add, &QPushButton::clicked, this,
            [this] { emit addRequested(address->text().trimmed()); });
    connect(addFile, &QPushButton::clicked, this, &GuideSourcesWindow::addFileRequested);
    connect(remove, &QPushButton::clicked, this, [this] {
        // There may be no current row, and then nothing is asked for. Column 0 must go on holding
        // the bare address, since it is what names the source here and in showSources.
        if (const QTreeWidgetItem* row = sources->currentItem())
            emit removeRequested(row->text(0));
    });
    connect(refreshNow, &QPushButton::clicked, this, &GuideSourcesWindow::refreshRequested);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
}

void GuideSourcesWindow::showSources(const QList<GuideSourceRow>& rows) {
    // Copied before clear, which deletes the items. The choice is then found again by address, so
    // a refresh that changes or reorders rows does not lose it.
    const QString current = sources->currentItem() ? sources->currentItem()->text(0) : QString();
    sources->clear();
    for (const GuideSourceRow& row : rows) {
        auto* item = new QTreeWidgetItem(
            sources, {row.address, row.fromPlaylist ? tr("Playlist") : tr("Added"), row.state});
        // The state can be longer than its column shows; the tooltip gives all of it.
        item->setToolTip(2, PlainToolTip(row.state));
        if (row.address == current)
            sources->setCurrentItem(item);
    }
    // Depends on there being rows, not on one being chosen; the click handler deals with no
    // choice.
    remove->setEnabled(!rows.isEmpty());
}

// An empty text stands for success: the label goes and the field is emptied for the next address.
// With a fault the typed address stays, so it can be corrected.
void GuideSourcesWindow::showFault(const QString& text) {
    fault->setText(text);
    fault->setVisible(!text.isEmpty());
    if (text.isEmpty())
        address->clear();
}

/*
 * Builds the dialog in which a station is entered or changed, and turns its controls into values
 * the caller can store. The constructor creates the controls and then fills the country and genre
 * boxes, keeping a list of ids parallel to each box. Callers fill in the station's values, supply
 * guide channels before showing stored extras, and run the dialog. After a Retry result they read
 * the chosen ids and the extras back. Nothing here writes to the database.
 */
#include "uEditStation.h"

#include "ChoiceLists.h"
#include "Connection.h"
#include "DialogParts.h"
#include "Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Clears `box` and lists the entries of `kind`, keeping each one's id at the
// same position of `ids`. The placeholder is shown translated; the lists
// themselves keep its English text, which an import's look-up matches.
void fillChoices(const Connection& connection, QComboBox* box, QStringList& ids, ChoiceKind kind) {
    // Box and id list are emptied together and grow together in the loop, since chosenId relies on
    // equal positions.
    box->clear();
    ids.clear();
    for (const Choice& choice : ReadChoices(connection.database(), kind)) {
        box->addItem(choice.id == -1 ? QCoreApplication::translate("TfrmEditStation", kDoNotAdd)
                                     : choice.name);
        ids << QString::number(choice.id);
    }
    box->setCurrentIndex(0);
}

// With ids -1, 7 and 12, position 2 gives 12. A box with no selection has position -1, which lies
// outside the list and gives -1, the same as the placeholder.
int chosenId(const QComboBox* box, const QStringList& ids) {
    return ids.value(box->currentIndex(), QStringLiteral("-1")).toInt();
}

} // namespace

TfrmEditStation::TfrmEditStation(const Connection& connection, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmEditStation"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(DialogStyleSheet());

    auto* heading = new QLabel(tr("Enter Channel Information"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    cbCategory = NamedControl<QComboBox>(this, "cbCategory", tr("Country:"));
    cbCateg = NamedControl<QComboBox>(this, "cbCateg", tr("Category:"));
    txtName = NamedControl<QLineEdit>(this, "txtName", tr("Name:"));
    txtURL = NamedControl<QLineEdit>(this, "txtURL", tr("URL:"));
    txtComment = NamedControl<QLineEdit>(this, "txtComment", tr("Comment:"));
    txtBitrate = NamedControl<QLineEdit>(this, "txtBitrate", tr("Bitrate:"));
    txtWebsite = NamedControl<QLineEdit>(this, "txtWebsite", tr("Website"));
    cbFormat = NamedControl<QComboBox>(this, "cbFormat", tr("Format"));
    txtLanguage = NamedControl<QLineEdit>(this, "txtLanguage", tr("Language"));
    // The position in this box is what gets stored as s_format, 0 for the first entry and 1 for
    // the second. Reordering the entries would change the meaning of stored rows.
    cbFormat->addItems({tr("Windows Media Player"), tr("Real Audio")});
    // These three stay out of the layout but still carry the row's values from ShowFields to
    // FieldsOf. Removing them would lose those columns on an edit.
    for (QWidget* hidden : {static_cast<QWidget*>(txtWebsite), static_cast<QWidget*>(cbFormat),
                            static_cast<QWidget*>(txtLanguage)})
        hidden->hide();

    auto* bitrate = new QHBoxLayout;
    bitrate->addWidget(txtBitrate);
    bitrate->addWidget(new QLabel(tr("Kbps"), this));

    auto* form = new QFormLayout;
    form->addRow(tr("Country:"), cbCategory);
    form->addRow(tr("Category:"), cbCateg);
    form->addRow(tr("Name:"), txtName);
    form->addRow(tr("URL:"), txtURL);
    form->addRow(tr("Comment:"), txtComment);
    form->addRow(tr("Bitrate:"), bitrate);

    btnAdvanced = CaptionedControl<QPushButton>(this, "btnAdvanced", tr("Advanced"));
    btnAdvanced->setCheckable(true);
    pnlAdvanced = new QWidget(this);
    pnlAdvanced->setObjectName(QStringLiteral("pnlAdvanced"));
    txtReferrer = NamedControl<QLineEdit>(pnlAdvanced, "txtReferrer", tr("Referrer:"));
    txtUserAgent = NamedControl<QLineEdit>(pnlAdvanced, "txtUserAgent", tr("User agent:"));
    txtOrigin = NamedControl<QLineEdit>(pnlAdvanced, "txtOrigin", tr("Origin:"));
    txtLogo = NamedControl<QLineEdit>(pnlAdvanced, "txtLogo", tr("Logo address:"));
    cbGuideChannel =
        NamedControl<QComboBox>(pnlAdvanced, "cbGuideChannel", tr("TV guide channel:"));
    // Gives the box its two fixed entries, so it is usable even when the caller supplies no guide.
    showGuideChannels({});
    lblAdvancedFault = new QLabel(pnlAdvanced);
    lblAdvancedFault->setObjectName(QStringLiteral("lblAdvancedFault"));
    lblAdvancedFault->setTextFormat(Qt::PlainText);
    lblAdvancedFault->hide();
    auto* advanced = new QFormLayout(pnlAdvanced);
    advanced->setContentsMargins(0, 0, 0, 0);
    advanced->addRow(tr("Referrer:"), txtReferrer);
    advanced->addRow(tr("User agent:"), txtUserAgent);
    advanced->addRow(tr("Origin:"), txtOrigin);
    advanced->addRow(tr("Logo address:"), txtLogo);
    advanced->addRow(tr("TV guide channel:"), cbGuideChannel);
    advanced->addRow(lblAdvancedFault);
    pnlAdvanced->hide();
    // The button's checked state is the one switch for this panel. Code that unfolds it calls
    // setChecked, which emits toggled when the state changes and keeps button and panel in step.
    connect(btnAdvanced, &QPushButton::toggled, pnlAdvanced, &QWidget::setVisible);

    cmdOK = CaptionedControl<QPushButton>(this, "cmdOK", tr("OK"));
    cmdOK->setDefault(true);
    cmdCancel = CaptionedControl<QPushButton>(this, "cmdCancel", tr("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &TfrmEditStation::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmEditStation::cmdCancelClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(btnAdvanced, 0, Qt::AlignLeft);
    layout->addWidget(pnlAdvanced);
    layout->addLayout(ButtonRow(cmdOK, cmdCancel));
    // Ties the dialog's size to its size hint, so it grows and shrinks as the advanced panel
    // unfolds and folds.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtURL->setMinimumWidth(320);

    // Comes last because it fills boxes created above.
    FormCreate(connection);
}

void TfrmEditStation::FormCreate(const Connection& connection) {
    cbFormat->setCurrentIndex(0);
    fillChoices(connection, cbCategory, CountryIDs, ChoiceKind::Countries);
    fillChoices(connection, cbCateg, CategoryIDs, ChoiceKind::Genres);
}

int TfrmEditStation::chosenCountryId() const {
    return chosenId(cbCategory, CountryIDs);
}

int TfrmEditStation::chosenCategoryId() const {
    return chosenId(cbCateg, CategoryIDs);
}

bool TfrmEditStation::selectCountry(int id) {
    // Ids are kept as text, so the number is converted before the search. The position found is
    // also the box's position.
    const int position = int(CountryIDs.indexOf(QString::number(id)));
    if (position < 0)
        return false;
    cbCategory->setCurrentIndex(position);
    return true;
}

// Replaces what the advanced controls show. The guide channels must be listed already, because the
// stored choice is looked up among the entries.
void TfrmEditStation::showExtras(const StationExtras& extras) {
    txtReferrer->setText(extras.headers.referrer);
    txtUserAgent->setText(extras.headers.userAgent);
    txtOrigin->setText(extras.headers.origin);
    txtLogo->setText(extras.logo);
    int guideChannel = cbGuideChannel->findData(extras.guideChannel);
    if (guideChannel < 0) {
        // A channel of a guide no longer read stays chosen.
        cbGuideChannel->addItem(extras.guideChannel, extras.guideChannel);
        // The new entry is the last one: with four entries after the addition, position 3 is
        // selected.
        guideChannel = cbGuideChannel->count() - 1;
    }
    cbGuideChannel->setCurrentIndex(guideChannel);
    // What a channel carries there is seen at once.
    btnAdvanced->setChecked(!extras.headers.isEmpty() || !extras.logo.isEmpty() ||
                            !extras.guideChannel.isEmpty());
}

// Works on its own copy of the argument, so the caller's extras are unchanged. Members not
// assigned here pass through as they came in.
StationExtras TfrmEditStation::extrasOver(StationExtras extras) const {
    // The further headers a playlist gave stay as they were.
    extras.headers.referrer = txtReferrer->text().trimmed();
    extras.headers.userAgent = txtUserAgent->text().trimmed();
    extras.headers.origin = txtOrigin->text().trimmed();
    extras.logo = txtLogo->text().trimmed();
    // Takes the data behind the entry, which is the channel id, and not the label, which may be
    // translated or contain a name.
    extras.guideChannel = cbGuideChannel->currentData().toString();
    return extras;
}

// Rebuilds the whole box, which drops an earlier selection. The order is automatic, none, then the
// guide's channels.
void TfrmEditStation::showGuideChannels(const GuideChoices& choices) {
    cbGuideChannel->clear();
    // Starts as the bare id, which remains the label if the matched channel has no name or is not
    // in the list. With id "one.example" and first name "One" the entry reads "Automatic: One
    // (one.example)".
    QString matchedName = choices.matched;
    for (const GuideChannel& channel : choices.channels)
        if (channel.id == choices.matched && !channel.names.isEmpty())
            matchedName = QStringLiteral("%1 (%2)").arg(channel.names.first(), channel.id);
    cbGuideChannel->addItem(choices.matched.isEmpty() ? tr("Automatic: none matches")
                                                      : tr("Automatic: %1").arg(matchedName),
                            QString(""));
    // Carries a marker of its own as data, so that refusing a guide channel is stored differently
    // from leaving the choice automatic.
    cbGuideChannel->addItem(tr("None"), QString::fromLatin1(kNoGuideChannel));
    for (const GuideChannel& channel : choices.channels)
        cbGuideChannel->addItem(channel.names.isEmpty() ? channel.id
                                                        : QStringLiteral("%1 (%2)").arg(
                                                              channel.names.first(), channel.id),
                                channel.id);
}

// Checks the same trimmed headers that extrasOver later returns for saving. A fault keeps the
// dialog open with the input intact.
void TfrmEditStation::cmdOKClick() {
    // A line edit takes pasted line breaks and control characters as they are.
    if (const QString fault = StreamHeadersFault(extrasOver({}).headers); !fault.isEmpty()) {
        lblAdvancedFault->setText(fault + tr(": it cannot be sent."));
        lblAdvancedFault->show();
        // The message sits inside the advanced panel, which may be folded, so the panel is opened
        // to make it visible.
        btnAdvanced->setChecked(true);
        return;
    }
    // Callers save on this result alone.
    done(mrRetry);
}

// Ends the dialog directly instead of through reject, so the button's result, 5, stays distinct
// from the 2 given there.
void TfrmEditStation::cmdCancelClick() {
    done(mrIgnore);
}

// Escape arrives here too, as QDialog handles that key by calling reject. The base version would
// return 0, which is not among the ModalResult values.
void TfrmEditStation::reject() {
    done(mrCancel);
}

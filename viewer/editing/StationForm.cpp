/*
 * Carries station values between the Edit Station dialog, the plain StationFields struct and a row
 * of the stations table. Saving reads the dialog with FieldsOf and hands the result to
 * AppendStation for a new row or PostStationEdit for an existing one. Editing first fills the
 * dialog with ShowFields. Both writers share setColumns, so a column added there is written in
 * either case.
 */
#include "StationForm.h"

#include "Table.h"
#include "uEditStation.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Empty text is stored as an empty string, never NULL: the lists show only
// stations whose s_language differs from the hide mark, which NULL never does.
QString stored(const QString& text) {
    return text.isNull() ? QString("") : text;
}

// The table must already be in an append or an edit. It leaves s_created and rc_id alone, so an
// edit keeps them.
void setColumns(Table& stations, const StationFields& fields, int countryId) {
    stations.SetField(QStringLiteral("s_name"), stored(fields.name));
    stations.SetField(QStringLiteral("c_id"), countryId);
    stations.SetField(QStringLiteral("s_url"), stored(fields.url));
    stations.SetField(QStringLiteral("s_website"), stored(fields.website));
    stations.SetField(QStringLiteral("s_comment"), stored(fields.comment));
    stations.SetField(QStringLiteral("s_bitrate"), stored(fields.bitrate));
    stations.SetField(QStringLiteral("s_format"), fields.format);
    stations.SetField(QStringLiteral("s_language"), stored(fields.language));
}

} // namespace

// The hidden website, format and language controls are read as well, so an edit writes back what
// ShowFields put there.
StationFields FieldsOf(const TfrmEditStation& dialog) {
    return {dialog.txtName->text(),    dialog.txtURL->text(),     dialog.txtWebsite->text(),
            dialog.txtComment->text(), dialog.txtBitrate->text(), dialog.cbFormat->currentIndex(),
            dialog.txtLanguage->text()};
}

void ShowFields(TfrmEditStation& dialog, const StationFields& fields) {
    dialog.txtName->setText(fields.name);
    dialog.txtWebsite->setText(fields.website);
    dialog.txtComment->setText(fields.comment);
    dialog.txtBitrate->setText(fields.bitrate);
    dialog.txtURL->setText(fields.url);
    dialog.txtLanguage->setText(fields.language);
    dialog.cbFormat->setCurrentIndex(fields.format);
}

// The creation time and genre are set here because setColumns, shared with editing, does not touch
// them.
qint64 AppendStation(Table& stations, const StationFields& fields, int countryId, int categoryId,
                     const QDateTime& created) {
    stations.Append();
    stations.SetField(QStringLiteral("s_created"), created);
    setColumns(stations, fields, countryId);
    stations.SetField(QStringLiteral("rc_id"), categoryId);
    return stations.Post();
}

// Relies on the caller having opened the row with Edit, and ends that edit by posting.
void PostStationEdit(Table& stations, const StationFields& fields, int countryId) {
    setColumns(stations, fields, countryId);
    stations.Post();
}

/*
 * Asks which channels a playlist export covers, with three radio buttons and OK or Cancel. The
 * caller passes in what the shown list stands for, and scope() turns the checked button back into
 * a scope.
 */
#include "ExportScopeDialog.h"

#include "Dialogs.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

ExportScopeDialog::ExportScopeDialog(ExportScope shown, QWidget* parent)
    : QDialog(parent), m_shown(shown) {
    setObjectName(QStringLiteral("ExportScopeDialog"));
    setWindowTitle(tr("Export Playlist"));
    setStyleSheet(DialogStyleSheet());
    auto* layout = new QVBoxLayout(this);
    const auto add = [&](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button);
        return button;
    };
    rbFavourites = add("rbFavourites", tr("Favourites"));
    rbShown = add("rbShown", tr("The list shown"));
    rbAll = add("rbAll", tr("All channels"));
    // Radio buttons with the same parent exclude each other, so one choice is checked from the
    // start and scope() has an answer.
    rbAll->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Does not tell OK from Cancel: the dialog's result has to be checked first.
ExportScope ExportScopeDialog::scope() const {
    if (rbFavourites->isChecked())
        return ExportScope::Favourites;
    if (rbShown->isChecked())
        return m_shown;
    return ExportScope::All;
}

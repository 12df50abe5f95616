#pragma once

#include "PlaylistExport.h"

#include <QDialog>

class QRadioButton;

// Asks File > "Export Playlist..." which channels to write: the
// favourites, the list shown, or all channels (chosen at first).
class ExportScopeDialog : public QDialog {
    Q_OBJECT
public:
    // `shown`: what the list shown is (Genres, Countries or Favourites).
    ExportScopeDialog(ExportScope shown, QWidget* parent = nullptr);

    ExportScope scope() const;

    QRadioButton* rbFavourites = nullptr;
    QRadioButton* rbShown = nullptr;
    QRadioButton* rbAll = nullptr;

private:
    ExportScope m_shown;
};

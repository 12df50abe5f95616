#pragma once

#include "GuideMatching.h"
#include "StationExtras.h"

#include <QDialog>
#include <QStringList>

class Connection;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The Edit Station dialog: a channel's name, address, comment and bit rate,
// and the country and genre lists it goes into. OK closes it with Retry,
// Cancel with Ignore, the title bar with Cancel; callers take only Retry.
class TfrmEditStation : public QDialog {
    Q_OBJECT
public:
    enum ModalResult { mrCancel = 2, mrRetry = 4, mrIgnore = 5 };

    // Fills the two choice boxes from the database; throws DatabaseError.
    TfrmEditStation(const Connection& connection, QWidget* owner);

    // The database id of the chosen entry of a choice box; -1 for
    // "[Do not add to this list]".
    int chosenCountryId() const;
    int chosenCategoryId() const;
    // Selects the first country entry with `id`; false, and no change, when
    // there is none.
    bool selectCountry(int id);

    // The "Advanced" part: the headers the channel's server demands and
    // its logo's address. Shown folded; OK refuses, saying why, a header
    // value that could carry a header of its own.
    void showExtras(const StationExtras& extras);
    // The choice of the station's TV guide channel: automatic (the one it
    // matches), none, or one of the guide's. Before showExtras, which
    // selects the stored choice.
    void showGuideChannels(const GuideChoices& choices);
    // `extras` with the part's values in place of its own.
    StationExtras extrasOver(StationExtras extras) const;

    void cmdOKClick();
    void cmdCancelClick();
    void reject() override; // the title bar

    QComboBox* cbCategory = nullptr; // countries
    QComboBox* cbCateg = nullptr;    // genres
    QLineEdit* txtName = nullptr;
    QLineEdit* txtURL = nullptr;
    QLineEdit* txtComment = nullptr;
    QLineEdit* txtBitrate = nullptr;
    QLineEdit* txtWebsite = nullptr;  // never shown
    QComboBox* cbFormat = nullptr;    // never shown
    QLineEdit* txtLanguage = nullptr; // never shown
    QPushButton* btnAdvanced = nullptr;
    QWidget* pnlAdvanced = nullptr;
    QLineEdit* txtReferrer = nullptr;
    QLineEdit* txtUserAgent = nullptr;
    QLineEdit* txtOrigin = nullptr;
    QLineEdit* txtLogo = nullptr;
    QComboBox* cbGuideChannel = nullptr;
    QLabel* lblAdvancedFault = nullptr; // why OK did not close
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The database id of each entry of cbCategory and cbCateg, as text.
    QStringList CountryIDs;
    QStringList CategoryIDs;

private:
    void FormCreate(const Connection& connection);
};

// The placeholder entry at the top of both choice boxes; marked for
// translation, and translated only where the boxes show it.
inline constexpr const char* kDoNotAdd =
    QT_TRANSLATE_NOOP("TfrmEditStation", "[Do not add to this list]");

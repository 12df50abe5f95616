#pragma once

#include <QDialog>
#include <QStringList>

class Connection;
class QComboBox;
class QLineEdit;
class QPushButton;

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
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The database id of each entry of cbCategory and cbCateg, as text.
    QStringList CountryIDs;
    QStringList CategoryIDs;

private:
    void FormCreate(const Connection& connection);
};

// The placeholder entry at the top of both choice boxes.
inline constexpr const char* kDoNotAdd = "[Do not add to this list]";

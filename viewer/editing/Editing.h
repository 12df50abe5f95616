#pragma once

#include "GuideMatching.h"
#include "TItem.h"

#include <functional>

#include <QList>
#include <QObject>
#include <QString>

class ChannelDatabase;
class Dialogs;
class QWidget;
class StationLists;
class TAction;

// The commands that change the channels: stations through the Edit Station
// dialog, countries, favourites and the upkeep no visible item reaches. Each
// writes to the database, marks it changed, and brings the lists up to date.
class Editing : public QObject {
    Q_OBJECT
public:
    // The actions whose state the update handlers set.
    struct Actions {
        TAction* actEditStation = nullptr;
        TAction* actDeleteStation = nullptr;
        TAction* actFavorite = nullptr;
        TAction* actEditCategory = nullptr;
        TAction* actDeleteCategory = nullptr;
        TAction* actDeleteFavorite = nullptr;
    };

    Editing(const Actions& actions, ChannelDatabase& database, StationLists& lists,
            Dialogs& dialogs, QWidget* window, QObject* parent = nullptr);

    // What the editor offers as a station's guide channel.
    using GuideChoicesOf = std::function<GuideChoices(const TItem&)>;
    void setGuideChoices(GuideChoicesOf choices) { m_guideChoices = std::move(choices); }

    void actAddStationExecute();
    void actEditStationExecute();
    void actEditStationUpdate();
    void actDeleteStationExecute();
    void actDeleteStationUpdate();
    void actAddCategoryExecute();
    void actEditCategoryExecute();
    void actEditCategoryUpdate();
    void actDeleteCategoryExecute();
    void actDeleteCategoryUpdate();
    void actFavoriteExecute();
    void actFavoriteUpdate();
    void actDeleteFavoriteExecute();
    void actDeleteFavoriteUpdate();
    void Deleteduplicaterecords1Click();
    void Deletestations1Click();

signals:
    // The status line's new text.
    void statusChanged(const QString& text);
    // These stations are about to be deleted: one that plays stops first.
    void stationsDeleting(const QList<int>& stationIds);

private:
    Actions m_actions;
    ChannelDatabase& m_database;
    StationLists& m_lists;
    Dialogs& m_dialogs;
    QWidget* m_window; // the Edit Station dialog's parent
    GuideChoicesOf m_guideChoices;
};

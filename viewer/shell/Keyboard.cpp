// The window's keyboard shortcuts and the Help list of them.
#include "ChannelFinder.h"
#include "Dialogs.h"
#include "Playback.h"
#include "ShortcutMap.h"
#include "StationDirectory.h"
#include "StationLists.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "TvGuide.h"
#include "uMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>

void TfrmMain::buildShortcuts() {
    using Where = ShortcutMap::Where;
    auto* keys = new ShortcutMap(
        this, Notebook, [this](std::function<void()> run) { return guarded(std::move(run)); });
    const auto click = [](TCIPYButton* button) { return [button] { button->click(); }; };

    keys->add({QKeySequence(Qt::CTRL | Qt::Key_F)}, tr("Find a channel"), Where::Window,
              [this] { lists().finder()->focusField(); });
    // The menu items of these keys show them, as menus do; the keys stay
    // bound here alone (within its menu, the item's key is the menu's).
    const auto showKeysOn = [this](const char* item, const QKeySequence& keys) {
        if (auto* action = findChild<QAction*>(QLatin1String(item))) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    };
    const QKeySequence directoryKeys(Qt::CTRL | Qt::Key_D);
    keys->add({directoryKeys}, tr("Search the station directory"), Where::Window,
              [this] { directory().show(); });
    showKeysOn("StationDirectory1", directoryKeys);
    const QKeySequence guideKeys(Qt::CTRL | Qt::Key_G);
    keys->add({guideKeys}, tr("Show the TV guide"), Where::Window, [this] { guide().showGuide(); });
    showKeysOn("TVGuide1", guideKeys);
    keys->addListed({QKeySequence(Qt::Key_Escape)}, tr("Clear the search"),
                    tr("in the search field"));
    keys->add({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
              tr("Play the selected channel"), Where::Lists, [this] { lists().openOrPlay(); });
    keys->add({QKeySequence(Qt::Key_Space)}, tr("Play or stop"), Where::Window,
              [this] {
                  if (playback().channelPlays())
                      playback().actStopExecute();
                  else
                      lists().playSelection();
              },
              {btnPlay, btnStop});
    keys->add({QKeySequence(Qt::CTRL | Qt::Key_Right)}, tr("Next channel"), Where::Window,
              click(Button6), {Button6});
    keys->add({QKeySequence(Qt::CTRL | Qt::Key_Left)}, tr("Previous channel"), Where::Window,
              click(Button5), {Button5});
    // As the user moves the slider: the player and the mute picture follow.
    const auto volumeStep = [this](QAbstractSlider::SliderAction step) {
        return [this, step] { trbVolume1->triggerAction(step); };
    };
    keys->add({QKeySequence(Qt::CTRL | Qt::Key_Up)}, tr("Volume up"), Where::Window,
              volumeStep(QAbstractSlider::SliderSingleStepAdd), {}, true);
    keys->add({QKeySequence(Qt::CTRL | Qt::Key_Down)}, tr("Volume down"), Where::Window,
              volumeStep(QAbstractSlider::SliderSingleStepSub), {}, true);
    keys->add({QKeySequence(Qt::Key_M)}, tr("Sound off or on"), Where::Window, click(btnVolume),
              {btnVolume});
    // What the right-click menu offers for the entry: a station or a
    // country with the confirmation, a favourite off the Favourites page.
    keys->add({QKeySequence(Qt::Key_Delete)}, tr("Delete the selected channel"), Where::Lists,
              [this] {
                  if (!lists().shownTree())
                      actDeleteFavorite->executeFromMenu();
                  else if (lists().countryTarget())
                      actDeleteCategory->executeFromMenu();
                  else
                      actDeleteStation->executeFromMenu();
              });
    keys->add({QKeySequence(Qt::Key_F11)}, tr("Full screen"), Where::Window, click(btnFullScreen),
              {btnFullScreen});
    keys->add({QKeySequence(Qt::Key_F)}, tr("Full screen"), Where::Lists, click(btnFullScreen));
    keys->add({QKeySequence(Qt::CTRL | Qt::Key_R)}, tr("Record on or off"), Where::Window,
              click(btnRecordShow), {btnRecordShow});
    // The menu buttons open with Alt and the letter their picture underlines.
    for (TCIPYButton* button :
         {menuFile, menuView, menuStations, menuFavourites, menuUpdate, menuBonuses, menuHelp}) {
        QList<QKeySequence> opening{button->mnemonic()};
        if (button == menuFile)
            opening << QKeySequence(Qt::Key_F10);
        keys->add(opening, tr("Open the %1 menu").arg(button->hint()), Where::Window, click(button),
                  {button});
    }

    // The search field comes just before the list it filters.
    setTabOrder(btnFavorites, editFind);
    // The keys start in the channel list, not on the first button Tab reaches.
    tvStations->setFocus();

    auto* list = new QAction(tr("Keyboard Shortcuts"), HelpMenu);
    list->setObjectName(QStringLiteral("KeyboardShortcuts1"));
    HelpMenu->insertAction(HelpMenu->actions().value(0), list);
    connect(list, &QAction::triggered, this, [this, keys] {
        m_services.dialogs.message(tr("Keyboard Shortcuts"), keys->listText(), Dialogs::Icon::None);
    });
}

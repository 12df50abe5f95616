// The regions of the main window, outside in: the top bar of menu buttons,
// the left column with the lists and the station information, the player
// area, and the bottom bar with the player buttons.
#include "Anchors.h"
#include "ButtonArt.h"
#include "ChannelFinder.h"
#include "ClickFilter.h"
#include "FillPanel.h"
#include "FullNameTips.h"
#include "PicturePanel.h"
#include "Playback.h"
#include "ReaderNames.h"
#include "Recordings.h"
#include "Skin.h"
#include "StationLists.h"
#include "StatusStrip.h"
#include "TCIPYButton.h"
#include "WebBrowser.h"
#include "uMain.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kArt = QStringLiteral(":/images/art/");

QString art(const char* name) {
    return kArt + QLatin1String(name);
}

// Hands the widget back with its own type, so it can be created, named and assigned in one
// expression.
template <typename Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QWidget* plainPanel(const QString& name, QWidget* parent) {
    auto* panel = named(new QWidget(parent), name);
    // Lets the panel paint the background that the window's style sheet gives it.
    panel->setAttribute(Qt::WA_StyledBackground);
    return panel;
}

PicturePanel* picturePanel(const QString& name, QWidget* parent) {
    return named(new PicturePanel(parent), name);
}

TCIPYButton* captionButton(const QString& name, const QString& caption, QRect place,
                           QWidget* parent, QColor textColour = Qt::white) {
    auto* button = new TCIPYButton(name, caption, parent);
    button->setGeometry(place);
    // The pictures are drawn at exactly the size of `place`, so any widening for a long caption
    // has to be done before this call.
    button->setPictures(CaptionButtonPictures(place.size(), caption, textColour));
    return button;
}

TCIPYButton* glyphButton(const QString& name, const QString& hint, const char* glyph, QRect place,
                         QWidget* parent) {
    auto* button = new TCIPYButton(name, hint, parent);
    button->setGeometry(place);
    button->setPictures(GlyphButtonPictures(place.size(), art(glyph)));
    return button;
}

QTreeWidget* channelTree(const QString& name, const QString& caption) {
    // Made without a parent; adding the tree to Notebook as a page gives it one.
    auto* tree = named(new QTreeWidget, name);
    tree->setAccessibleName(caption);
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    new FullNameTips(tree);
    return tree;
}

// Where a caption button of a row goes: where the artwork puts it, moved
// right past the button before it and widened where a translated caption
// needs more room.
QRect FitCaption(QRect place, const QString& caption, int& rightOfPrevious) {
    // `rightOfPrevious` carries the end of one button to the next call. The File button at 7, 40
    // wide, ends at 47, so View may start at 49, just where the artwork has it. Had File needed
    // 60, it would end at 67 and View would move to 69.
    place.moveLeft(std::max(place.left(), rightOfPrevious + 2));
    place.setWidth(std::max(place.width(), CaptionWidth(caption)));
    // QRect::right() is the last column inside the rectangle, so one more gives the first free
    // column.
    rightOfPrevious = place.right() + 1;
    return place;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    return named(new QLabel(text, parent), name);
}

} // namespace

// Sets the font first, because the left column measures its captions with it. The four builders
// then create the regions and store them in members, and only after that can the layouts take
// them. The middle row gets the spare height and pnlRight the spare width, while the bars and the
// left column keep their fixed sizes.
void TfrmMain::buildLayout() {
    QFont windowFont(QStringLiteral("Verdana"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setAttribute(Qt::WA_WindowPropagation); // the popup menus take the font too
    setMinimumSize(870, 600);
    setStyleSheet(WindowStyleSheet());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    buildTopBar(this);
    buildLeftColumn(this);
    buildPlayerArea(this);
    buildBottomBar(this);
    outer->addWidget(TopPanel);
    outer->addLayout(middle, 1);
    outer->addWidget(Panel11);
    middle->addWidget(pnlLeft);
    middle->addWidget(pnlRight, 1);
}

void TfrmMain::buildTopBar(QWidget* parent) {
    TopPanel = picturePanel(QStringLiteral("TopPanel"), parent);
    TopPanel->setFixedHeight(38);
    TopPanel->setPictures(art("topbar-left.svg"), art("topbar-middle.svg"),
                          art("topbar-right.svg"));
    int right = 0;
    // Each call moves `right` to the end of its button, so the menu buttons must be made from left
    // to right. With captions that fit, the places below already leave the gap of 2 and nothing
    // moves.
    const auto menuButton = [this, &right](const char* name, const QString& caption, QRect place) {
        return captionButton(QLatin1String(name), caption, FitCaption(place, caption, right),
                             TopPanel);
    };
    menuFile = menuButton("menuFile", tr("&File"), {7, 5, 40, 29});
    menuView = menuButton("menuView", tr("&View"), {49, 5, 44, 29});
    menuStations = menuButton("menuStations", tr("&Stations"), {95, 7, 60, 27});
    menuFavourites = menuButton("menuFavourites", tr("F&avourites"), {157, 6, 72, 28});
    menuUpdate = menuButton("menuUpdate", tr("&Update"), {231, 5, 58, 29});
    menuBonuses = menuButton("menuBonuses", tr("&Bonuses"), {292, 4, 66, 30});
    menuHelp = menuButton("menuHelp", tr("&Help"), {361, 6, 42, 28});
}

// Builds the column from the inside out: page buttons, title strip, framed lists, search field and
// station information, then stacks them in a layout at the end. The order of creation differs from
// the order on screen, since the layout alone decides the latter.
void TfrmMain::buildLeftColumn(QWidget* parent) {
    pnlLeft = plainPanel(QStringLiteral("pnlLeft"), parent);
    pnlLeft->setFixedWidth(226);

    Panel10 = plainPanel(QStringLiteral("Panel10"), pnlLeft);
    Panel10->setFixedHeight(27);
    btnCategory = captionButton("btnCategory", tr("Category"), {2, 2, 72, 23}, Panel10);
    btnCountry = captionButton("btnCountry", tr("Country"), {77, 2, 72, 23}, Panel10);
    btnFavorites = captionButton("btnFavorites", tr("Favourites"), {152, 2, 72, 23}, Panel10);
    for (TCIPYButton* page : {btnCategory, btnCountry, btnFavorites})
        page->setCheckable(true);
    // Matches Notebook, which starts on the first page added to it, the category tree.
    btnCategory->setStaysDown(true);

    Panel9 = picturePanel(QStringLiteral("Panel9"), pnlLeft);
    Panel9->setFixedHeight(22);
    Panel9->setPicture(art("panel9.svg"));
    // The strip's title is text, not part of its picture, so it can be translated.
    QLabel* channelsTitle = label(QStringLiteral("lblChannelsTitle"), tr("Channels"), Panel9);
    QFont bold = channelsTitle->font();
    bold.setBold(true);
    channelsTitle->setFont(bold);
    auto* title = new QHBoxLayout(Panel9);
    title->setContentsMargins(8, 0, 8, 0);
    title->addWidget(channelsTitle);

    // Panel1 has no layout of its own; anchors hold the three frame pictures and Notebook in place
    // as it resizes.
    Panel1 = plainPanel(QStringLiteral("Panel1"), pnlLeft);
    for (const auto& [name, picture, edges, size] :
         {std::tuple{"imgFrameLeft", "frame-left.svg", Qt::LeftEdge, QSize(3, 1)},
          std::tuple{"imgFrameRight", "frame-right.svg", Qt::RightEdge, QSize(4, 1)},
          std::tuple{"imgFrameBottom", "frame-bottom.svg", Qt::BottomEdge, QSize(1, 3)}}) {
        auto* frame = picturePanel(QLatin1String(name), Panel1);
        frame->setPicture(art(picture));
        // Resized before anchoring, as the anchor reads the thickness from the current geometry.
        // Only the 3 or 4 pixels across the frame count; the 1 is stretched along the panel.
        frame->resize(size);
        // Adds both ends of the frame's own direction, so the left frame is anchored left, top and
        // bottom: it keeps its width and takes the full height.
        const Qt::Edges across = edges == Qt::BottomEdge ? (Qt::LeftEdge | Qt::RightEdge)
                                                         : (Qt::TopEdge | Qt::BottomEdge);
        AnchorToParent(frame, edges | across);
    }
    Notebook = named(new QStackedWidget(Panel1), QStringLiteral("Notebook"));
    tvStations = channelTree(QStringLiteral("tvStations"), tr("Category"));
    channelsCountry = channelTree(QStringLiteral("channelsCountry"), tr("Country"));
    lsvFavorites = named(new QListWidget, QStringLiteral("lsvFavorites"));
    lsvFavorites->setAccessibleName(tr("Favourites"));
    lsvFavorites->setUniformItemSizes(true);
    lsvFavorites->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvFavorites->setContextMenuPolicy(Qt::CustomContextMenu);
    new FullNameTips(lsvFavorites);
    Notebook->addWidget(tvStations);
    Notebook->addWidget(channelsCountry);
    Notebook->addWidget(lsvFavorites);
    // Made after the lists, so the window's first focus stays on them.
    editFind = named(new QLineEdit(pnlLeft), QStringLiteral("editFind"));
    editFind->setAccessibleName(tr("Find a channel"));
    // The finder is handed the stack and all three lists, so they must exist by now.
    // connectControls() later wires its signals.
    m_finder =
        new ChannelFinder(editFind, Notebook, tvStations, channelsCountry, lsvFavorites, this);
    // The margins are the thicknesses of the left, right and bottom frames, so the lists never
    // cover them: in a panel 226 wide, Notebook starts at 3 and is 219 wide.
    m_notebookAnchor =
        AnchorToParent(Notebook, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge,
                       QMargins(3, 0, 4, 3));

    pnlStationInfo = picturePanel(QStringLiteral("pnlStationInfo"), pnlLeft);
    pnlStationInfo->setFixedHeight(180);
    pnlStationInfo->setPicture(art("stationinfo.svg"));
    label(QStringLiteral("lblStationInfoTitle"), tr("Station Information"), pnlStationInfo)
        ->setGeometry(9, 7, 200, 18);
    // The selected station's name, genre and bit rate, above its logo (or
    // the panel's own picture); the comment is filled but stays hidden.
    const std::tuple<const char*, const char*, QLabel**, bool> details[] = {
        {QT_TR_NOOP("Name:"), "lblName", &lblName, true},
        {QT_TR_NOOP("Category:"), "lblCategory", &lblCategory, true},
        {QT_TR_NOOP("Bitrate:"), "lblBitrate", &lblBitrate, true},
        {QT_TR_NOOP("Comment:"), "lblComment", &lblComment, false}};
    // The captions' column as wide as the artwork has it, or as a translated
    // caption needs.
    int captionWidth = 60;
    // All captions are measured before any row is placed, because the rows share one column width.
    // The hidden comment's caption counts too.
    for (const auto& [caption, name, target, shown] : details)
        captionWidth = std::max(captionWidth, fontMetrics().horizontalAdvance(tr(caption)));
    // The three visible rows land at 28, 44 and 60, which leaves `top` at 76 for what follows.
    // With a caption column of 60 the values start at 70 and are 147 wide; a wider column narrows
    // them, and their right edge stays at 217.
    int top = 28;
    for (const auto& [caption, name, target, shown] : details) {
        const QString shownCaption = tr(caption);
        QLabel* captionLabel = label({}, shownCaption, pnlStationInfo);
        captionLabel->setGeometry(9, top, captionWidth, 16);
        captionLabel->setVisible(shown);
        *target = label(QLatin1String(name), tr("N/A"), pnlStationInfo);
        (*target)->setTextFormat(Qt::PlainText); // a station's texts, never markup
        ReadWithCaption(*target, shownCaption);
        (*target)->setGeometry(10 + captionWidth, top, 207 - captionWidth, 16);
        (*target)->setVisible(shown);
        // A hidden row takes no height, so the picture moves up into its place.
        if (shown)
            top += 16;
    }
    GIF = label(QStringLiteral("GIF"), {}, pnlStationInfo);
    GIF->setAccessibleName(tr("Station information picture"));
    // With `top` at 76 the picture starts at 78 and is 99 high, ending at 177, within the panel's
    // 180.
    GIF->setGeometry(9, top + 2, 208, 177 - top - 2);
    GIF->setAlignment(Qt::AlignCenter);
    GIF->setCursor(Qt::PointingHandCursor);
    // Now and next, above a smaller picture, for a station the guide has.
    lblGuide = label(QStringLiteral("lblGuide"), {}, pnlStationInfo);
    lblGuide->setTextFormat(Qt::PlainText); // the guide's text, never markup
    ReadWithCaption(lblGuide, tr("On this channel:"));
    // Starts where the full-size picture does and covers 78 to 108 of it, so the picture has to
    // shrink whenever this is shown.
    lblGuide->setGeometry(9, top + 2, 208, 30);
    lblGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGuide->setWordWrap(true); // a long title wraps rather than being cut
    lblGuide->hide();
    // Below a smaller picture while a stream names its song.
    lblSong = label(QStringLiteral("lblSong"), {}, pnlStationInfo);
    lblSong->setTextFormat(Qt::PlainText); // the stream's text, never markup
    ReadWithCaption(lblSong, tr("Now playing:"));
    // Ends at 177 like the full-size picture, over its lower part. With the guide text above, the
    // picture has only 108 to 141 left.
    lblSong->setGeometry(9, 141, 208, 36);
    lblSong->hide();
    btnCloseSmall = captionButton("btnCloseSmall", "x", {203, 7, 16, 16}, pnlStationInfo);
    btnCloseSmall->hide();

    // Only Panel1 stretches, so the lists take up every change in the window's height.
    auto* column = new QVBoxLayout(pnlLeft);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(editFind);
    column->addWidget(Panel10);
    column->addWidget(Panel9);
    column->addWidget(Panel1, 1);
    column->addWidget(pnlStationInfo);
}

// pnlRight has no layout, because its three children overlap. Qt stacks later siblings on top, so
// the order of creation matters: the player lies at the bottom, the status strip over it, and the
// on-demand panel over both once it is shown.
void TfrmMain::buildPlayerArea(QWidget* parent) {
    pnlRight = plainPanel(QStringLiteral("pnlRight"), parent);
    const Qt::Edges allEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

    pnlPlayer = named(new FillPanel(pnlRight), QStringLiteral("pnlPlayer"));
    pnlPlayer->setAttribute(Qt::WA_StyledBackground);
    AnchorToParent(pnlPlayer, allEdges);
    // Both children are sized by FillPanel and cover each other; the browser is made second and so
    // starts in front.
    pnlBlack = plainPanel(QStringLiteral("pnlBlack"), pnlPlayer);
    WebBrowser = named(new TWebBrowser(pnlPlayer), QStringLiteral("WebBrowser"));

    // The status strip lies over the top of the player area.
    panelStatus = picturePanel(QStringLiteral("panelStatus"), pnlRight);
    // The width of 1 is a placeholder that the anchor stretches. The height of 33 stays, since the
    // bottom edge isn't anchored.
    panelStatus->resize(1, 33);
    AnchorToParent(panelStatus, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    lblStatus = label(QStringLiteral("lblStatus"), tr("No channel currently playing"), panelStatus);
    lblStatus->setTextFormat(Qt::PlainText); // names and songs from outside, never markup
    QFont bold = lblStatus->font();
    bold.setBold(true);
    lblStatus->setFont(bold);
    Label9 = label(QStringLiteral("Label9"),
                   tr("Please allow up to 20 seconds for each broadcast to properly "
                      "connect. Thank you."),
                   panelStatus);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lLoading = label(QStringLiteral("lLoading"), tr("Loading... Please wait."), panelStatus);
    lLoading->hide();
    lblSleep = label(QStringLiteral("lblSleep"), QString(), panelStatus);
    lblSleep->setTextFormat(Qt::PlainText);
    lblSleep->hide();
    // The status text takes the spare width, and hidden labels take no room in the row.
    auto* status = new QHBoxLayout(panelStatus);
    status->setContentsMargins(8, 0, 8, 0);
    status->addWidget(lblStatus, 1);
    status->addWidget(lblSleep);
    status->addWidget(lLoading);
    status->addWidget(Label9);
    new StatusStrip(lblStatus, Label9); // owned by the strip

    // Covers the whole player area, status strip included, so it is hidden until asked for.
    panelOnDemand = plainPanel(QStringLiteral("panelOnDemand"), pnlRight);
    AnchorToParent(panelOnDemand, allEdges);
    OnDemandWB = named(new TWebBrowser(panelOnDemand), QStringLiteral("OnDemandWB"));
    auto* onDemand = new QVBoxLayout(panelOnDemand);
    onDemand->setContentsMargins(0, 0, 0, 0);
    onDemand->addWidget(OnDemandWB);
    panelOnDemand->hide();
}

// Places the buttons by fixed coordinates on a bar 55 high: the channel buttons keep to the left,
// and the player controls follow the right edge as one group.
void TfrmMain::buildBottomBar(QWidget* parent) {
    Panel11 = picturePanel(QStringLiteral("Panel11"), parent);
    Panel11->setFixedHeight(55);
    Panel11->setPicture(art("bottombar.svg"));
    // This button and OnDemand lie at 16 to 200, over the room that the two channel buttons take
    // below, so both start hidden.
    btnNowPlaying = captionButton("btnNowPlaying", tr("Now Playing"), {16, 16, 90, 27}, Panel11);
    btnNowPlaying->hide();
    btnOnDemand = captionButton("btnOnDemand", tr("OnDemand"), {110, 16, 90, 27}, Panel11);
    btnOnDemand->hide();
    btnNowPlaying->setCheckable(true);
    btnOnDemand->setCheckable(true);
    const QColor buttonText(128, 255, 255);
    int right = 0;
    // The same text is measured and drawn, so a translation always gets the width it was fitted
    // for. If this caption needed 150, its button would end at 166 and the next would move from
    // 160 to 168.
    const QString previous = tr("< Previous Channel");
    Button5 = captionButton("Button5", previous, FitCaption({16, 16, 137, 27}, previous, right),
                            Panel11, buttonText);
    const QString next = tr("Next Channel >");
    Button6 = captionButton("Button6", next, FitCaption({160, 16, 137, 27}, next, right), Panel11,
                            buttonText);

    pnlControls = plainPanel(QStringLiteral("pnlControls"), Panel11);
    pnlControls->resize(367, 55);
    // With only the right edge anchored across, the panel keeps its width of 367 and slides: at
    // the minimum window width of 870 it starts at 503, clear of the channel buttons.
    AnchorToParent(pnlControls, Qt::TopEdge | Qt::RightEdge);
    btnPlay = glyphButton("btnPlay", tr("Play"), "glyph-play.svg", {0, 2, 58, 50}, pnlControls);
    btnStop = glyphButton("btnStop", tr("Stop"), "glyph-stop.svg", {58, 2, 58, 50}, pnlControls);
    btnRecordShow = glyphButton("btnRecordShow", tr("Record this show"), "glyph-record.svg",
                                {116, 2, 58, 50}, pnlControls);
    btnRecordShow->setCheckable(true);
    btnVolume = glyphButton("btnVolume", tr("Turn sound on and off"), "glyph-volume-on.svg",
                            {184, 2, 58, 51}, pnlControls);
    btnVolume->setCheckable(true);
    // Index 0 is the speaker with sound and index 1 without; showMuted in connectControls() relies
    // on this order. The button must have its size already, as the pictures are drawn to it.
    VolumeImageList = {GlyphButtonPictures(btnVolume->size(), art("glyph-volume-on.svg")).down,
                       GlyphButtonPictures(btnVolume->size(), art("glyph-volume-off.svg")).down};
    trbVolume1 = named(new QSlider(Qt::Horizontal, pnlControls), QStringLiteral("trbVolume1"));
    trbVolume1->setAccessibleName(tr("Volume"));
    // The value goes to Playback::setVolume unscaled and comes back from the model the same way,
    // so this range is also the range of volumes exchanged with playback.
    trbVolume1->setRange(0, 100);
    // The volume shortcuts trigger single steps of this slider, so this sets their step too: 20
    // presses from silence to full.
    trbVolume1->setSingleStep(5);
    trbVolume1->setGeometry(244, 21, 84, 15);
    btnFullScreen = glyphButton("btnFullScreen", tr("View channel in full screen"),
                                "glyph-fullscreen.svg", {340, 27, 23, 20}, pnlControls);

    ExternalPanel = plainPanel(QStringLiteral("ExternalPanel"), Panel11);
    ExternalPanel->setGeometry(0, 7, 17, 41);
    ExternalPanel->hide();
}

// Uses the controls and the finder that buildLayout() creates, as well as the lists, playback and
// recording parts, so all of them must exist first.
void TfrmMain::connectControls() {
    // Wraps a member function of `part` in guarded() and drops the checked flag that clicked
    // carries. With `part` as the context object, Qt ends the connection when the part is
    // destroyed.
    const auto onClick = [this](TCIPYButton* button, auto* part, auto handler) {
        connect(button, &QAbstractButton::clicked, part,
                guarded([part, handler] { (part->*handler)(); }));
    };
    onClick(menuFile, this, &TfrmMain::menuFileClick);
    onClick(menuView, this, &TfrmMain::menuViewClick);
    onClick(menuStations, this, &TfrmMain::menuStationsClick);
    onClick(menuFavourites, this, &TfrmMain::menuFavouritesClick);
    onClick(menuUpdate, this, &TfrmMain::menuUpdateClick);
    onClick(menuBonuses, this, &TfrmMain::menuBonusesClick);
    onClick(menuHelp, this, &TfrmMain::menuHelpClick);
    onClick(btnCategory, &lists(), &StationLists::btnCategoryClick);
    onClick(btnCountry, &lists(), &StationLists::btnCountryClick);
    onClick(btnFavorites, &lists(), &StationLists::btnFavoritesClick);
    onClick(btnCloseSmall, this, &TfrmMain::actViewStationInformationExecute);
    onClick(btnNowPlaying, this, &TfrmMain::btnNowPlayingClick);
    onClick(btnOnDemand, this, &TfrmMain::btnOnDemandClick);
    // The numbers cross: Button5, for the previous channel, runs Button2Click, and Button6 runs
    // Button1Click. The desktop's previous and next requests use the same pairing.
    onClick(Button5, &lists(), &StationLists::Button2Click);
    onClick(Button6, &lists(), &StationLists::Button1Click);
    onClick(btnPlay, &playback(), &Playback::actPlayExecute);
    onClick(btnStop, &playback(), &Playback::actStopExecute);
    onClick(btnRecordShow, &recording(), &Recordings::btnRecordShowClick);
    onClick(btnVolume, &playback(), &Playback::toggleMute);
    onClick(btnFullScreen, &playback(), &Playback::btnFullScreenClick);
    // Every change the user makes (drag, keys, wheel, a click on the track)
    // goes to playback; the slider and the speaker button show its volume.
    connect(trbVolume1, &QSlider::valueChanged, &playback(), &Playback::setVolume);
    // The model is only read and listened to here; changes go through Playback, and the controls
    // follow what the model reports.
    const PlaybackState* const sound = &playback().model();
    const auto showVolume = [this](int volume) {
        // Without the blocker, setValue would emit valueChanged and send the model's own volume
        // back to playback. The slider still moves and repaints, as that needs no signal.
        const QSignalBlocker quiet(trbVolume1);
        trbVolume1->setValue(volume);
    };
    const auto showMuted = [this](bool muted) {
        btnVolume->setStaysDown(muted);
        btnVolume->setDownPicture(VolumeImageList[muted ? 1 : 0]);
        btnVolume->repaint();
    };
    connect(sound, &PlaybackState::volumeChanged, trbVolume1, showVolume);
    connect(sound, &PlaybackState::mutedChanged, btnVolume, showMuted);
    // The signals tell of later changes only, so the starting volume and mute state are shown by
    // hand.
    showVolume(sound->volume());
    showMuted(sound->muted());
    // A label has no clicked signal, so a filter on the picture runs the handler. The filter
    // belongs to GIF and goes with it.
    new ClickFilter(GIF, guarded([this] { GIFClick(); }));

    StationLists* const stations = &lists();
    // The handlers get neither the item nor the column, so one pair serves both trees and, below,
    // the favourites.
    for (QTreeWidget* tree : {tvStations, channelsCountry}) {
        connect(tree, &QTreeWidget::itemClicked, stations,
                guarded([stations] { stations->tvStationsClick(); }));
        connect(tree, &QTreeWidget::itemDoubleClicked, stations,
                guarded([stations] { stations->tvStationsDblClick(); }));
        // A scroll area reports this point relative to its viewport, so it is the viewport that
        // maps it to the screen; mapping through the tree would be off by its frame.
        connect(tree, &QWidget::customContextMenuRequested, this,
                [this, tree](QPoint at) { PopupMenu->popup(tree->viewport()->mapToGlobal(at)); });
    }
    connect(lsvFavorites, &QListWidget::itemClicked, stations,
            guarded([stations] { stations->tvStationsClick(); }));
    connect(lsvFavorites, &QListWidget::itemDoubleClicked, stations,
            guarded([stations] { stations->tvStationsDblClick(); }));
    // Favourites have a menu of their own; the rest works as for the trees.
    connect(lsvFavorites, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        FavoritesPopupMenu->popup(lsvFavorites->viewport()->mapToGlobal(at));
    });
    // The channels found stand for the page's own entries.
    connect(m_finder, &ChannelFinder::stationClicked, stations,
            guarded([stations] { stations->tvStationsClick(); }));
    connect(m_finder, &ChannelFinder::stationActivated, stations,
            guarded([stations] { stations->playSelection(); }));
    // The finder's point goes to popup() unmapped, so it must already be in screen coordinates.
    // shownTree() gives null on the Favourites page, which selects that page's menu.
    connect(m_finder, &ChannelFinder::contextMenuRequested, this, [this](QPoint at) {
        (lists().shownTree() ? PopupMenu : FavoritesPopupMenu)->popup(at);
    });
}

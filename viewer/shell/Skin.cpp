/*
 * Builds two style sheets as text, one for the window and one for its menus, and hands out
 * references to them. Each is made on the first call and kept until the program ends, so callers
 * may hold the reference. The window's rules find their widgets by object name, so a renamed
 * widget silently loses its look, while the menu rules go by type.
 */
#include "Skin.h"

const QString& WindowStyleSheet() {
    // The lists' border has the ground's own colour and the slider's is transparent: both keep 2
    // pixels for the focus frame, so gaining the focus changes a colour and moves nothing. The
    // slider's :focus rule wins although it stands before the plain one, because a pseudo-state
    // makes a selector more specific.
    static const QString look = QStringLiteral(
        "#frmMain { background: black; }"
        "#pnlLeft QLabel, #pnlRight QLabel { color: white; }"
        "#pnlLeft QTreeWidget, #pnlLeft QListWidget, #pnlLeft QListView {"
        "  background: rgb(14, 69, 110); color: white; border: 2px solid rgb(14, 69, 110);"
        "  selection-background-color: rgb(128, 255, 255); selection-color: black; }"
        // The picture buttons' keyboard focus frame, on the lists and the slider.
        "#pnlLeft QTreeWidget:focus, #pnlLeft QListWidget:focus, #pnlLeft QListView:focus,"
        "  #trbVolume1:focus { border: 2px solid rgb(255, 200, 40); }"
        "#trbVolume1 { border: 2px solid transparent; }"
        "#editFind { background: rgb(4, 24, 40); color: white; border: 1px solid rgb(60, 120, "
        "160); border-radius: 3px; margin: 3px 3px 1px 3px; padding: 1px 3px; }"
        "#editFind:focus { border: 1px solid rgb(255, 200, 40); }"
        "#pnlLeft, #Panel10 { background: rgb(14, 69, 110); }"
        "#pnlRight, #pnlPlayer, #pnlBlack, #panelStatus, #panelOnDemand"
        "  { background: black; }"
        "#lblStationInfoTitle { color: silver; font-weight: bold; }"
        "#pnlLeft QScrollBar:vertical { background: rgb(8, 40, 64); width: 12px; margin: 0; }"
        "#pnlLeft QScrollBar::handle:vertical { background: rgb(60, 120, 160); min-height: 20px;"
        "  border-radius: 4px; margin: 1px; }"
        "#pnlLeft QScrollBar::add-line, #pnlLeft QScrollBar::sub-line { height: 0; }"
        "#trbVolume1::groove:horizontal { border-image: url(:/images/art/volume-bar.svg); "
        "  height: 15px; }"
        "#trbVolume1::handle:horizontal { image: url(:/images/art/volume-handle.svg); width: 9px; "
        "}");
    return look;
}

const QString& MenuStyleSheet() {
    static const QString look = QStringLiteral(
        "QMenu { background: rgb(14, 69, 110); color: white; border: 1px solid black; }"
        "QMenu::item:selected { background: rgb(128, 255, 255); color: black; }"
        // Grey enough to tell, light enough to read (4.8:1); without the
        // etched shadow, a dark smudge on this ground.
        "QMenu::item:disabled { color: rgb(180, 180, 180); }"
        "QMenu { etch-disabled-text: 0; }"
        "QMenu::separator { height: 1px; background: rgb(128, 255, 255); margin: 3px 6px; }");
    return look;
}

/*
 * A frameless, topmost progress notice holding one centred label, whose text ShowCount replaces
 * with the running count.
 */
#include "uLoadStations.h"

#include "WindowPlacement.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmLoadStations::TfrmLoadStations(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      pnlCat(new QLabel(tr("Please wait, loading..."), this)) {
    setObjectName(QStringLiteral("frmLoadStations"));
    // Leaves this window out of Qt's count of open windows, so closing the last main window can
    // still end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(179, 35);
    setStyleSheet(QStringLiteral("#frmLoadStations { background: rgb(14, 69, 110); }"
                                 "QLabel { color: white; border: 1px solid rgb(128, 255, 255); }"));
    pnlCat->setObjectName(QStringLiteral("pnlCat"));
    pnlCat->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    // Without margins the label fills the whole window, so its border serves as the window's
    // frame.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlCat);
    CentreOnScreen(this);
}

void TfrmLoadStations::ShowCount(int count) {
    pnlCat->setText(tr("Loading Stations...(%1)").arg(count));
}

/*
 * Builds a frameless window that stays on top, lets a single picture fill it without margins, and
 * centres it last.
 */
#include "uSplash.h"

#include "WindowPlacement.h"

#include <QLabel>
#include <QVBoxLayout>

TfmSplash::TfmSplash(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fmSplash"));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window
    setFixedSize(300, 300);
    auto* picture = new QLabel(this);
    // The fixed size has to be set first, because size() gives the scaling target here: 300 x 300.
    picture->setPixmap(QPixmap(QStringLiteral(":/images/splash.svg")).scaled(size()));
    picture->setAccessibleName(tr("Orvanta"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    CentreOnScreen(this);
}

/*
 * Builds a frameless dialog whose one picture fills it to the edges; the picture gets a
 * ClickFilter with a callback to Image1Click, which closes the dialog.
 */
#include "uabout.h"

#include "ClickFilter.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), Image1(new QLabel(this)) {
    setObjectName(QStringLiteral("AboutForm"));
    setFixedSize(299, 300);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("About Orvanta"));
    // Scales to size(), so setFixedSize has to come before it.
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/about.svg")).scaled(size()));
    new ClickFilter(Image1, [this] { Image1Click(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    CentreOnScreen(this);
}

/*
 * Measures whether the notice fits beside the status text, and shows or hides it. The filter on
 * the parent measures again after a resize or layout request. A hidden notice still counts with
 * its size hint, so it returns once there is room.
 */
#include "StatusStrip.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>

StatusStrip::StatusStrip(QLabel* status, QLabel* notice)
    : QObject(status->parentWidget()), m_status(status), m_notice(notice) {
    m_status->setWordWrap(true);
    // A new text asks the strip to lay out again; so does a new width.
    status->parentWidget()->installEventFilter(this);
    fit();
}

void StatusStrip::fit() {
    const QWidget* strip = m_status->parentWidget();
    const QLayout* layout = strip->layout();
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    const int spacing = layout ? std::max(layout->spacing(), 0) : 0;
    int room = strip->contentsRect().width() - margins.left() - margins.right();
    // What else the strip shows keeps its place.
    for (int i = 0; layout && i < layout->count(); ++i) {
        const QWidget* other = layout->itemAt(i)->widget();
        if (other && other != m_status && other != m_notice && !other->isHidden())
            room -= other->sizeHint().width() + spacing;
    }
    const int status = m_status->fontMetrics().horizontalAdvance(m_status->text()) +
                       2 * m_status->margin() + 2 * m_status->indent() + 1;
    // With 390 pixels of room and a spacing of 6, a status of 250 and a notice of 120 need 376 and
    // fit; a status of 270 needs 396, and the notice goes.
    const bool fits = status + spacing + m_notice->sizeHint().width() <= room;
    // Set only on a change, since showing or hiding asks for a new layout, which leads back here.
    if (m_notice->isVisibleTo(m_notice->parentWidget()) != fits)
        m_notice->setVisible(fits);
}

bool StatusStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        fit();
    return QObject::eventFilter(watched, event);
}

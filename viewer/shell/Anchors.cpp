/*
 * The anchor installs itself as an event filter on the child's parent and works out the child's
 * rectangle afresh at each resize, from the parent's size, the margins and the edges. Construction
 * and setMargins() go through the same calculation.
 */
#include "Anchors.h"

#include <QEvent>
#include <QWidget>

Anchor::Anchor(QWidget* child, Qt::Edges edges, QMargins margins)
    : QObject(child), m_child(child), m_edges(edges), m_margins(margins) {
    // The child must already have its parent here, as the filter goes on that one.
    child->parentWidget()->installEventFilter(this);
    apply();
}

void Anchor::setMargins(QMargins margins) {
    m_margins = margins;
    apply();
}

bool Anchor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_child->parentWidget() && event->type() == QEvent::Resize)
        apply();
    return false;
}

void Anchor::apply() {
    const QSize outer = m_child->parentWidget()->size();
    QRect place = m_child->geometry();
    // Size comes before position, since a right or bottom anchor places the child by its width or
    // height.
    if ((m_edges & Qt::LeftEdge) && (m_edges & Qt::RightEdge))
        place.setWidth(outer.width() - m_margins.left() - m_margins.right());
    if (m_edges & Qt::LeftEdge)
        place.moveLeft(m_margins.left());
    else if (m_edges & Qt::RightEdge)
        place.moveLeft(outer.width() - m_margins.right() - place.width());
    if ((m_edges & Qt::TopEdge) && (m_edges & Qt::BottomEdge))
        place.setHeight(outer.height() - m_margins.top() - m_margins.bottom());
    if (m_edges & Qt::TopEdge)
        place.moveTop(m_margins.top());
    else if (m_edges & Qt::BottomEdge)
        place.moveTop(outer.height() - m_margins.bottom() - place.height());
    m_child->setGeometry(place);
}

Anchor* AnchorToParent(QWidget* child, Qt::Edges edges, QMargins margins) {
    return new Anchor(child, edges, margins);
}

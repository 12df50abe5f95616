#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

// Keeps a child's distances to the chosen edges of its parent while the
// parent resizes; along an axis with one anchored edge the child keeps its
// size, with both it stretches.
class Anchor : public QObject {
public:
    Anchor(QWidget* child, Qt::Edges edges, QMargins margins);

    // Distances to the parent's edges; changing one takes effect at once.
    void setMargins(QMargins margins);
    QMargins margins() const { return m_margins; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* m_child;
    Qt::Edges m_edges;
    QMargins m_margins;
};

// Anchors `child` to its parent; the anchor lives as long as the child.
Anchor* AnchorToParent(QWidget* child, Qt::Edges edges, QMargins margins = {});

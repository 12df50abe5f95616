#pragma once

class QTreeWidgetItem;

// Moving through a list tree in the order its rows are shown when all are
// open: a row, then its children, then its next sibling. Rows the channel
// filter leaves out are passed over, as if they were not there.

// The row after `node`: its first child, else its next sibling, else the next
// sibling of its nearest ancestor that has one; none at the end.
QTreeWidgetItem* TreeSuccessor(QTreeWidgetItem* node);

// The row before `node`: the last, deepest descendant of its previous
// sibling, else its parent; none for the first row.
QTreeWidgetItem* TreePredecessor(QTreeWidgetItem* node);

// One step of the Next command: into a group, on through the tree, and from
// the very last row back to the first row of its own group.
QTreeWidgetItem* NextChannelStep(QTreeWidgetItem* node);

// The first station of `group` that is shown; none when there is none.
QTreeWidgetItem* FirstShownStation(QTreeWidgetItem* group);

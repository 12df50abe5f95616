#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Places a window in the middle of the primary screen's free area.
void CentreOnScreen(QWidget* window);

// Where a window goes back to from a remembered place: never smaller than
// `minimum`, and kept where it was while enough of its top edge lies on one
// of `screens` (their free areas) to be grabbed with the mouse. A null rect
// when it lies off every screen or the remembered place is no rect at all:
// the window then takes its default place.
QRect PlaceOnScreens(QRect remembered, QSize minimum, const QList<QRect>& screens);

// Where a window of `size` opens beside `owner` (both with their frames) on
// `screen`: at its right where there is room, else at its left, else at the
// screen's right edge; level with its top, and on the screen.
QPoint BesideOwner(QSize size, const QRect& owner, const QRect& screen);

// The free areas of the screens there are now.
QList<QRect> AvailableScreenAreas();

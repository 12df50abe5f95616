#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// One text as a window draws it: the colour of its letters and the colour
// drawn behind them.
struct DrawnText {
    QString text;
    QString widget; // the object name (or class) of the widget that drew it
    QColor colour;
    QColor behind;
    QRect where;
};

// Every text `window` and its children draw, the way the renderer draws
// them: `window` is painted once with its texts left out, and each text's
// colour (its pen, at the painter's opacity) is set against the colour that
// painting left most often under the text.
QList<DrawnText> DrawnTexts(QWidget* window);

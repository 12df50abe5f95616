#pragma once

#include "TCIPYButton.h"

#include <QColor>
#include <QSize>
#include <QString>

// The five pictures of the window's buttons, drawn in one look: a glyph or
// a caption on a dark face, lit under the mouse, sunk while pressed, framed
// in the accent colour while down, greyed when disabled.

// A button showing a picture from the resources (an SVG glyph).
ButtonPictures GlyphButtonPictures(QSize size, const QString& glyph);
// The width a caption button needs to show `caption` whole.
int CaptionWidth(const QString& caption);
// A button showing a caption in the window's font; an "&" underlines the
// letter after it.
ButtonPictures CaptionButtonPictures(QSize size, const QString& caption,
                                     QColor textColour = Qt::white);

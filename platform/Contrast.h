#pragma once

#include <QColor>
#include <QPalette>

class QCalendarWidget;

// The least contrast at which text of a normal size reads (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// How far apart two colours are for the eye: the ratio of their relative
// luminances as WCAG 2 defines it, from 1 (alike) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

// `colour` (made opaque over `against`), darkened or lightened as little as
// needed to reach `ratio` against `against`.
QColor ReadableAgainst(const QColor& colour, const QColor& against,
                       double ratio = kReadableContrast);

// `palette` with, in every colour group (the disabled one too), each text
// colour readable on the background it is drawn on, and the selection
// readable under its text.
QPalette ReadablePalette(QPalette palette);

// Qt's calendars mark the weekend in pure red, which does not read on white.
void MakeWeekendsReadable(QCalendarWidget& calendar);

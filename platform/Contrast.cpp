#include "Contrast.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What the colours set here aim at: a little above the bar, as styles shade
// a ground a little off its palette colour (Fusion's selection).
constexpr double kAim = 5.0;

double linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

QColor mix(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// How far (0 to 1) `colour` must move towards `end` to reach `ratio`
// against `against`, found by halving; more than 1 when even `end` does not.
double shareTowards(const QColor& colour, const QColor& end, const QColor& against, double ratio) {
    if (ContrastRatio(end, against) < ratio)
        return 2;
    double low = 0;
    double high = 1;
    for (int halving = 0; halving < 20; ++halving) {
        const double middle = (low + high) / 2;
        if (ContrastRatio(mix(colour, end, float(middle)), against) >= ratio)
            high = middle;
        else
            low = middle;
    }
    return high;
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableAgainst(const QColor& colour, const QColor& against, double ratio) {
    const float alpha = colour.toRgb().alphaF();
    const QColor opaque = mix(against, colour, alpha);
    if (ContrastRatio(opaque, against) >= ratio)
        return opaque;
    const double darker = shareTowards(opaque, Qt::black, against, ratio);
    const double lighter = shareTowards(opaque, Qt::white, against, ratio);
    return darker <= lighter ? mix(opaque, Qt::black, float(darker))
                             : mix(opaque, Qt::white, float(lighter));
}

QPalette ReadablePalette(QPalette palette) {
    using P = QPalette;
    // Each text role and a background it is drawn on.
    const std::pair<P::ColorRole, P::ColorRole> texts[] = {{P::WindowText, P::Window},
                                                           {P::Text, P::Base},
                                                           {P::Text, P::AlternateBase},
                                                           {P::ButtonText, P::Button},
                                                           {P::PlaceholderText, P::Base},
                                                           {P::ToolTipText, P::ToolTipBase},
                                                           {P::Link, P::Base},
                                                           {P::LinkVisited, P::Base}};
    for (const P::ColorGroup group : {P::Active, P::Inactive, P::Disabled}) {
        for (const auto& [text, background] : texts)
            palette.setColor(group, text,
                             ReadableAgainst(palette.color(group, text),
                                             palette.color(group, background), kAim));
        // The selection gives way, not its text: white stays white.
        palette.setColor(group, P::Highlight,
                         ReadableAgainst(palette.color(group, P::Highlight),
                                         palette.color(group, P::HighlightedText), kAim));
    }
    return palette;
}

void MakeWeekendsReadable(QCalendarWidget& calendar) {
    const QPalette& palette = calendar.palette();
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = calendar.weekdayTextFormat(day);
        QColor colour = format.foreground().color();
        // The days lie on the base, their names in the header on the
        // alternate base.
        for (const QPalette::ColorRole ground : {QPalette::Base, QPalette::AlternateBase})
            colour = ReadableAgainst(colour, palette.color(ground), kAim);
        format.setForeground(colour);
        calendar.setWeekdayTextFormat(day, format);
    }
}

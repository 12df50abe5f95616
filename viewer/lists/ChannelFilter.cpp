#include "ChannelFilter.h"

#include <algorithm>

namespace {

bool isAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString FoldForMatching(const QString& text) {
    // Most names are plain ASCII: lower case is all there is to do, and a
    // list of 100,000 is folded at every fill.
    if (isAscii(text))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}

bool MatchesFilter(QStringView foldedName, QStringView foldedFilter) {
    // A plain scan for the first character, comparing the rest where it is
    // found: on names of a few dozen characters it is several times faster
    // than a general substring search, and 100,000 names are searched at
    // every key.
    const qsizetype length = foldedFilter.size();
    if (length == 0)
        return true;
    const QChar* name = foldedName.data();
    const QChar* filter = foldedFilter.data();
    const QChar first = filter[0];
    const qsizetype lastStart = foldedName.size() - length;
    for (qsizetype at = 0; at <= lastStart; ++at) {
        if (name[at] == first && std::equal(filter + 1, filter + length, name + at + 1))
            return true;
    }
    return false;
}

std::vector<int> ShownStations(QStringView foldedGroup, std::span<const QStringView> foldedStations,
                               QStringView foldedFilter) {
    std::vector<int> shown;
    const bool wholeGroup = MatchesFilter(foldedGroup, foldedFilter);
    for (int i = 0; i < int(foldedStations.size()); ++i) {
        if (wholeGroup || MatchesFilter(foldedStations[size_t(i)], foldedFilter))
            shown.push_back(i);
    }
    return shown;
}

#include "ChannelFilter.h"

#include <algorithm>

void AppendFolded(QString& to, QStringView text) {
    // Most names are plain ASCII: lower case is all there is to do, written
    // straight into place, as lists of 100,000 are folded.
    const qsizetype start = to.size();
    to.resize(start + text.size());
    QChar* out = to.data() + start;
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
        *out++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    }
    if (ascii)
        return;
    to.truncate(start);
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    // Full folding where the simple one keeps a letter that stands for two:
    // "Roßlau" is found as "rosslau" (the compatibility decomposition above
    // already took ligatures apart).
    to.append(bare.toCaseFolded().replace(QChar(0x00DF), QLatin1String("ss")));
}

QString FoldForMatching(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    AppendFolded(folded, text);
    return folded;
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

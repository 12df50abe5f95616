#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

// The rule of the channel filter: a name is shown when it contains the
// filter text, letter case and accents ignored; text is matched as text,
// never as a pattern.

// `text` as names and the filter are compared: decomposed, without its
// combining marks, case-folded ("Café" and "CAFE" both give "cafe").
QString FoldForMatching(QStringView text);

// Appends `text` folded as FoldForMatching does to `to`: names are folded
// one after another into one text without a string each.
void AppendFolded(QString& to, QStringView text);

// Whether a folded name is shown under a folded filter; an empty filter
// shows everything.
bool MatchesFilter(QStringView foldedName, QStringView foldedFilter);

// The positions of the stations of one group that stay shown, in order: all
// of them when the group's own name matches, otherwise those whose names do.
// None means the group is hidden, unless its own name matches.
std::vector<int> ShownStations(QStringView foldedGroup, std::span<const QStringView> foldedStations,
                               QStringView foldedFilter);

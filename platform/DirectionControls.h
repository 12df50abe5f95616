#pragma once

#include <QString>

// The explicit direction embeddings, overrides and isolates of Unicode
// (U+202A to U+202E, U+2066 to U+2069). In a name from outside they make the
// text show otherwise than it reads: "RTL \u202EMF olleh\u202C FM" shows as
// "RTL hello FM FM". Names, titles and texts from outside go without them,
// as without control characters; the letters' own direction stays.
bool IsDirectionControl(QChar c);

// `text` without them; the same text, uncopied, when it has none.
QString WithoutDirectionControls(const QString& text);

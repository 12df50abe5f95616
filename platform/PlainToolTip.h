#pragma once

#include <QString>

// A tool tip that shows `text` as it stands. Qt reads a tool tip as markup
// whenever it looks like markup, so a name from outside such as
// `<img src="/dev/zero">` would be rendered (and its file read); this is
// markup that says the text, escaped, with its line breaks kept.
QString PlainToolTip(const QString& text);

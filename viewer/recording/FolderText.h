#pragma once

#include <QString>

// The destination folder as typed or chosen, made fit to have a file name
// appended: outer spaces, one pair of surrounding quotes (as pasted from a
// file manager) and one trailing separator go, unless it is the root folder.
QString TidyFolderText(const QString& text);

#pragma once

#include <QString>

// An installed program's first start: the user has no database of their own
// yet, so the shipped one is copied into their data folder, whole or not at
// all. An existing one is never replaced, not even a damaged one: opening it
// reports what is wrong. Does nothing for a source build. Throws FileError
// when the copy cannot be made.
void SeedUserDatabase(const QString& programFolder);

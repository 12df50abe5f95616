#pragma once

#include "Crypt.h"

#include <QString>

class Dialogs;
class WorkingCopy;

// Makes a program's working copy at start, never over the changes of a
// session that ended before writing them back: those are offered back (and
// kept when no one answers), a damaged copy is set aside, and leftovers of
// an interrupted write-back are removed. Call it holding the database lock.
// Throws what WorkingCopy::make throws.
void OpenWorkingCopy(WorkingCopy& copy, TCryptKey key, Dialogs& dialogs, const QString& title);

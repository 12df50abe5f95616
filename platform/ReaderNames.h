#pragma once

#include <QString>

class QLabel;

// What screen readers read of values and choices, where Qt's own
// interfaces fall short.
//
// A value shown beside a caption of its own (a station panel's "Name:"):
// read with its caption and its text, plain ("Name: Das Erste HD"). Each new
// text is announced, as Qt announces a label's new text while it has no
// accessible name; so `value` must have none.
void ReadWithCaption(QLabel* value, const QString& caption);

// A drop-down list with an accessible name is read by that name, its choice
// as its value (one without a name by its choice); Qt names every one by its
// choice on this system. Installed once, for every list (InstallReaderNames).
void InstallReaderNames();

#pragma once

#include "LocaleFormats.h"

#include <QDateTime>
#include <QString>
#include <functional>

// "0"s in front of `text` until it is `width` characters long; longer texts
// stay as they are.
QString ZeroPad(const QString& text, int width);

// The three ways of naming a recording, as the settings window holds them.
struct RecordingNaming {
    bool sameFile = true;
    QString fixedName;
    bool progressive = false;
    QString progressivePattern; // "%NUMBER%" becomes 00001, 00002, ...
    bool dateTime = false;
    QString dateTimePattern; // "%DATE%" and "%TIME%" become the moment
};

using FileExists = std::function<bool(const QString& path)>;
bool FileExistsOnDisk(const QString& path);

// The progressive way gives up looking for a free number here and reuses it.
inline constexpr int kLastRecordingNumber = 1'000'000;

// The full path of the next recording: `folder` (ending with a separator)
// and a name made the first checked way; the fixed name when none is checked.
QString MakeRecordingFileName(const QString& folder, const RecordingNaming& naming,
                              const QDateTime& now, const RecordingStamp& stamp,
                              const FileExists& exists = FileExistsOnDisk);

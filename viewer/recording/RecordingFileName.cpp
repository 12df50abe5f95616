#include "RecordingFileName.h"

#include <QFileInfo>

namespace {

const QString kNumber = QStringLiteral("%NUMBER%");
const QString kDate = QStringLiteral("%DATE%");
const QString kTime = QStringLiteral("%TIME%");

QString ProgressiveName(const QString& folder, const QString& pattern, const FileExists& exists) {
    // Without the placeholder every number gives the same name, so the file
    // is overwritten, as with the fixed name.
    if (!pattern.contains(kNumber, Qt::CaseInsensitive))
        return pattern;
    // A folder never holds this many recordings in practice; the bound keeps
    // a file system that claims every name exists from hanging the viewer,
    // and the last number is then overwritten.
    QString name;
    for (int number = 1; number <= kLastRecordingNumber; ++number) {
        name = QString(pattern).replace(kNumber, ZeroPad(QString::number(number), 5),
                                        Qt::CaseInsensitive);
        if (!exists(folder + name))
            break;
    }
    return name;
}

QString DateTimeName(const QString& pattern, const QDateTime& now, const RecordingStamp& stamp) {
    QString name = pattern;
    name.replace(kDate, stamp.locale.toString(now.date(), stamp.dateFormat), Qt::CaseInsensitive);
    name.replace(kTime, stamp.locale.toString(now.time(), stamp.timeFormat), Qt::CaseInsensitive);
    // Separators of dates and times cannot be part of a file name.
    for (const QChar c : {QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('\\')})
        name.replace(c, QLatin1Char('-'));
    return name;
}

} // namespace

QString ZeroPad(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char('0')) + text;
}

bool FileExistsOnDisk(const QString& path) {
    return QFileInfo::exists(path);
}

QString MakeRecordingFileName(const QString& folder, const RecordingNaming& naming,
                              const QDateTime& now, const RecordingStamp& stamp,
                              const FileExists& exists) {
    if (naming.sameFile)
        return folder + naming.fixedName;
    if (naming.progressive)
        return folder + ProgressiveName(folder, naming.progressivePattern, exists);
    if (naming.dateTime)
        return folder + DateTimeName(naming.dateTimePattern, now, stamp);
    return folder + naming.fixedName;
}

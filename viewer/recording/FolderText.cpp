#include "FolderText.h"

QString TidyFolderText(const QString& text) {
    QString folder = text.trimmed();
    if (folder.startsWith(QLatin1Char('"')))
        folder.remove(0, 1);
    if (folder.endsWith(QLatin1Char('"')))
        folder.chop(1);
    // A backslash counts too: settings written on Windows end that way. A
    // root folder stays itself: empty would mean the program folder.
    if (folder.size() > 1 &&
        (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

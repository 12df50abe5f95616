#pragma once

#include <QString>
#include <functional>

// A folder search: the files of one folder (sub-folders are not searched)
// whose names match a mask, letter case ignored, each passed to the
// found-file handler as the folder, a separator and the name, in name order.
class TRecurseDir {
public:
    QString Directory;
    QString FileMask = QStringLiteral("*.html");
    std::function<void(const QString& fileName)> OnFileFound;

    // Returns when every file is passed; throws std::runtime_error when the
    // folder does not exist.
    void Start();
};

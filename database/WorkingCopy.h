#pragma once

#include "Crypt.h"

#include <QString>

// The plain working copy of one enciphered channel database. Each database
// has a folder of its own in the private temporary folder, named after the
// database file's canonical path, so two program folders never share a
// working copy. Only a working copy this object made is written back.
class WorkingCopy {
public:
    WorkingCopy(const QString& databaseFile, const QString& tempFolder);

    const QString& databaseFile() const { return m_databaseFile; }
    // The folder of this database's working copy, with a trailing separator.
    const QString& folder() const { return m_folder; }
    // "Data.mdb" in that folder.
    QString path() const;

    // Deciphers the database into the working copy, replacing what lies
    // there. Throws FileError naming the file that failed.
    void make(TCryptKey key);
    bool made() const { return m_made; }

    // Enciphers the working copy back over the database. Throws FileError,
    // or std::logic_error when this object made no working copy.
    void writeBack(TCryptKey key) const;

    // Deletes the working copy this object made; failures go unreported.
    void remove();

private:
    QString m_databaseFile;
    QString m_folder;
    bool m_made = false;
};

#pragma once

#include "Crypt.h"

#include <QString>

// The plain working copy of one enciphered channel database. Each database
// has a folder of its own in the private temporary folder, named after the
// database file's canonical path, so two program folders never share a
// working copy. Only a working copy this object made or adopted is written
// back, and only in a committed, sound state.
class WorkingCopy {
public:
    WorkingCopy(const QString& databaseFile, const QString& tempFolder);

    const QString& databaseFile() const { return m_databaseFile; }
    // The folder of this database's working copy, with a trailing separator.
    const QString& folder() const { return m_folder; }
    // "Data.mdb" in that folder.
    QString path() const;

    // What a program that ended without tidying up (killed, crashed, or
    // unable to write back) left in the folder.
    enum class LeftBehind { Nothing, Unchanged, Changes, Damaged };
    // Opens such a working copy, which lets its own journal undo a change
    // left half done (a journal that undoes nothing is removed), checks it
    // and compares it with the database file. Call it only while holding the
    // database's lock.
    LeftBehind inspectLeftBehind(TCryptKey key) const;
    // Takes the working copy left behind as this program's, its changes not
    // yet written back.
    void adopt(TCryptKey key);
    // Renames a damaged working copy left behind, so nothing overwrites it;
    // its new path.
    QString setAside() const;

    // Deciphers the database into the working copy with `key`, which also
    // serves the write-back, replacing what lies there; a database whose
    // header shows it cannot be read is not deciphered further. Throws
    // FileError naming the file that failed.
    void make(TCryptKey key);
    // Throws std::runtime_error naming the database file and what to do when
    // the working copy is no whole, sound database (another key, or a
    // damaged file).
    void checkIsDatabase() const;
    bool made() const { return m_made; }
    // Changes adopted from a program that did not write them back, until a
    // write-back succeeds.
    bool unsaved() const { return m_unsaved; }

    // Enciphers the working copy back over the database. Throws
    // std::runtime_error saying that the database keeps its previous
    // contents when the working copy holds an unfinished change, fails its
    // check, or cannot be written; the working copy then stays.
    void writeBack();

    // Deletes the working copy this object made; failures go unreported.
    void remove();

private:
    QString m_databaseFile;
    QString m_folder;
    TCryptKey m_key;
    bool m_made = false;
    bool m_unsaved = false;
};

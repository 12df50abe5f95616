#pragma once

#include "Connection.h"
#include "Table.h"
#include "WorkingCopy.h"

#include <QString>

class Dialogs;

// The channel database of this run: the working copy of Orvanta.dat, the
// connection to it, its two tables, and whether anything was written that
// the write-back at exit must carry. One object for the whole viewer, handed
// to the parts that read or write channels.
class ChannelDatabase {
public:
    ChannelDatabase(const QString& programFolder, const QString& tempFolder);
    ChannelDatabase(const ChannelDatabase&) = delete;
    ChannelDatabase& operator=(const ChannelDatabase&) = delete;

    // Deciphers the database into the working copy, first offering back
    // what a run that did not end left there. Throws when there is none.
    void decipher(Dialogs& dialogs);
    // Opens the connection and the tables on the working copy; throws when
    // the working copy is no database.
    void open();
    // Closes the tables and the connection.
    void close();
    // What the write-back at exit did, for the words that tell the user.
    struct WriteBackResult {
        enum class Outcome {
            Saved,         // Orvanta.dat was written
            NothingToSave, // the working copy holds no change
            NoDatabase,    // this run made no working copy: nothing was open
            NotSaved,      // writing failed; `why` says so, the working copy stays
        };
        Outcome outcome;
        QString why;
    };
    // Enciphers the working copy back over Orvanta.dat when this run changed
    // it (or adopted changes), then deletes it; the working copy stays when
    // the write fails.
    WriteBackResult writeBack();

    bool isOpen() const { return ADOConnection.isOpen(); }
    const Connection& connection() const { return ADOConnection; }
    QSqlDatabase sql() const { return ADOConnection.database(); }
    Table& stations() { return tblStations; }
    Table& categories() { return tblCategories; }
    const WorkingCopy& workingCopy() const { return m_workingCopy; }

    // Whether the working copy holds changes of this run; every command that
    // writes to it marks it.
    bool changed() const { return DatabaseChanged; }
    void markChanged() { DatabaseChanged = true; }
    void setChanged(bool changed) { DatabaseChanged = changed; }

private:
    WorkingCopy m_workingCopy;
    Connection ADOConnection;
    Table tblCategories;
    Table tblStations;
    bool DatabaseChanged = false;
};

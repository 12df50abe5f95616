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
    // Enciphers the working copy back over Orvanta.dat when this run changed
    // it (or adopted changes), then deletes it. Returns why the channels
    // were not saved, empty when they were or when nothing was to be saved;
    // the working copy stays then.
    QString writeBack();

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

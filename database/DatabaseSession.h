#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <stdexcept>

class Connection;
class Dialogs;

// Another program holds the channel database.
class DatabaseBusy : public std::runtime_error {
public:
    DatabaseBusy();
};

// The channel database for a program that runs without its window (a
// script's import, a scan from cron): takes the lock (waiting at most
// `wait`), makes the working copy as the windows do, recovering a session
// left behind, opens it and runs `job`, then writes it back when `job` says
// it wrote or changes were adopted. A working copy that does not open is
// removed. Throws DatabaseBusy, or what the steps throw; a failed
// write-back keeps the working copy.
void WithChannelDatabase(const QString& databaseFile, const QString& tempFolder, Dialogs& dialogs,
                         const QString& title, std::chrono::milliseconds wait,
                         const std::function<bool(const Connection&)>& job);

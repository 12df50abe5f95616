/*
 * Runs a playlist import or export without the window and turns the outcome into an exit code.
 * Both commands hand a job to withDatabase(), which runs it on the channel database and maps
 * exceptions to codes. A job passes its results out through captured variables, and they are
 * printed only after the database work has ended well. The import loads its playlist before any of
 * this, so a bad one never gets as far as the database.
 */
#include "PlaylistCommands.h"

#include "ChannelImport.h"
#include "Clock.h"
#include "Connection.h"
#include "DatabaseFiles.h"
#include "DatabaseLock.h"
#include "DatabaseSession.h"
#include "PlaylistExport.h"
#include "PlaylistFile.h"
#include "PlaylistImport.h"
#include "PlaylistMapping.h"
#include "PlaylistWriter.h"
#include "SafeFile.h"
#include "Table.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUnusable = 2;

void say(std::FILE* to, const QString& text) {
    std::fprintf(to, "%s\n", qPrintable(text));
    // Flushed line by line, so that messages on the two streams keep their order when both are
    // redirected to one place.
    std::fflush(to);
}

int fail(int code, const QString& text) {
    say(stderr, QStringLiteral("orvanta: ") + text);
    return code;
}

// Runs `job` on the channel database; returns the exit code.
int withDatabase(const QString& programFolder, const QString& tempFolder, Dialogs& dialogs,
                 const std::function<bool(const Connection&)>& job) {
    // An exception from the job ends here as well as one from opening the database. The busy case
    // is caught ahead of the general one because it has its own code: 2 for a database in use, 1
    // for the rest.
    try {
        WithChannelDatabase(DatabaseFilePath(programFolder), tempFolder, dialogs,
                            QStringLiteral("Orvanta"), DatabaseLock::kDefaultWait, job);
    } catch (const DatabaseBusy& busy) {
        return fail(kUnusable, QString::fromUtf8(busy.what()));
    } catch (const std::exception& error) {
        return fail(kFailed, QString::fromUtf8(error.what()));
    }
    return kDone;
}

} // namespace

int RunPlaylistImport(const QString& programFolder, const QString& tempFolder, Dialogs& dialogs,
                      const QString& fileOrAddress) {
    // Read before the database is touched: a playlist that cannot be read
    // leaves it as it is.
    std::optional<PlaylistText> playlist;
    try {
        playlist = PlaylistText::open(fileOrAddress, DownloadLimits{});
    } catch (const std::exception& error) {
        return fail(kUnusable, QString::fromUtf8(error.what()));
    }
    PlaylistSummary summary;
    const int code =
        withDatabase(programFolder, tempFolder, dialogs, [&](const Connection& connection) {
            const SystemClock clock;
            Table stations(connection, QStringLiteral("stations"));
            stations.Open();
            ChannelImport import(connection, stations, clock);
            summary = ImportPlaylist(import, *playlist, PlaylistGenre(fileOrAddress));
            // True only when channels were added: a playlist that brings nothing new reports no
            // change to the database.
            return summary.added > 0;
        });
    // The summary was filled inside the job, but the run may have failed after that. Returning
    // here keeps the command from announcing channels that were not stored.
    if (code != kDone)
        return code;
    // Gives lines such as "list.m3u:12: skipped: reason: text". The last two values go in with one
    // arg() call, so a "%4" inside the reason is not taken for a placeholder.
    for (const SkippedLine& line : summary.skipped)
        say(stderr, QCoreApplication::translate("PlaylistImport", "%1:%2: skipped: %3: %4")
                        .arg(fileOrAddress)
                        .arg(line.line)
                        .arg(line.reason, line.text));
    // Skips beyond those kept in the list are known only by their number.
    if (summary.moreSkipped > 0)
        say(stderr, QCoreApplication::translate("PlaylistImport", "%1: %2 more lines skipped")
                        .arg(fileOrAddress)
                        .arg(summary.moreSkipped));
    say(stdout, summary.text());
    return kDone;
}

int RunPlaylistExport(const QString& programFolder, const QString& tempFolder, Dialogs& dialogs,
                      const QString& file) {
    int channels = 0;
    const int code =
        withDatabase(programFolder, tempFolder, dialogs, [&](const Connection& connection) {
            const QList<PlaylistChannel> all =
                ChannelsToExport(connection.database(), ExportScope::All);
            // Written inside the job, so that an exception from the writing becomes exit code 1
            // like any other.
            WriteFileAtomically(file, WritePlaylist(all));
            // Counts the entries written: a channel filed under two genres counts as 2.
            channels = int(all.size());
            // An export changes nothing in the database.
            return false;
        });
    if (code == kDone)
        say(stdout, QCoreApplication::translate("PlaylistImport", "%1 exported.")
                        .arg(ChannelCount(channels)));
    return code;
}

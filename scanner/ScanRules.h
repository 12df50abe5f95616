#pragma once

#include "StationAddress.h"

#include <QSqlQuery>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>

// The marks a scan leaves in s_language. The viewer lists the stations whose
// mark is not '1', so a failing address hides its stations.
inline const QString MarkOpening = QStringLiteral("0");
inline const QString MarkFailing = QStringLiteral("1");

// The distinct addresses of a scan, each with the name of the first station
// that carries it. Addresses are one when the database column that marks
// them takes them for one.
using ScanList = std::map<QString, QString, AddressLess>;

// Reads the rows of `stations` in the order the query returns them; blank
// addresses are left out. `onAdded` runs after each new address. Throws
// DatabaseError when the rows have no address or name column.
ScanList BuildScanList(QSqlQuery& stations, const std::function<void()>& onAdded);

// The host a probed address reaches over the network; nothing when the
// address is on this computer (a loopback name or address, a local file),
// names no host, or is one the probe refuses, since its failure then says
// nothing about the network.
std::optional<QString> RemoteHost(const QString& address);

// What a scan found, address by address.
struct ScanCounts {
    int live = 0;
    int dead = 0;
    int skipped = 0;
    int total() const { return live + dead + skipped; }
};

// Said, and nothing marked, when every address of a scan that is not on
// this computer failed for want of a network. Both messages hold the text as
// written; ShownMessage gives it in the user's language.
inline const QString NoNetworkMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("ScanRules", "The scan found no network connection: no channel was hidden."));

// Said when the probes could not be kept running and the scan stopped.
inline const QString LostProbesMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "ScanRules", "The probe program stopped and could not be started again: the scan was "
                 "halted. The marks made so far are kept; the channels not yet scanned keep "
                 "theirs."));

// One of the two messages above as the user reads it.
QString ShownMessage(const QString& message);

// An address as one line of text shows it: every control character, line
// and paragraph break and format character escaped ("\n", "\x1b",
// "\u202e"), and the backslash doubled, so one address is one line and reads
// back unambiguously.
QString PrintableAddress(const QString& address);

// "N addresses: A live, B dead, C skipped": the summary's counts, in the
// form scripts reading the scanner's output rely on, so never translated.
QString CountsText(const ScanCounts& counts);

// The "Finished" question that ends a scan in the window.
QString FinishedQuestion(const ScanCounts& counts, bool noNetwork, bool lostProbes = false);

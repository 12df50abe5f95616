#pragma once

#include "StationAddress.h"

#include <QSqlQuery>
#include <QString>
#include <functional>
#include <map>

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

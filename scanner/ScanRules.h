#pragma once

#include <QSqlQuery>
#include <QString>
#include <functional>
#include <map>

// The marks a scan leaves in s_language. The viewer lists the stations whose
// mark is not '1', so a failing address hides its stations.
inline const QString MarkOpening = QStringLiteral("0");
inline const QString MarkFailing = QStringLiteral("1");

enum class UrlClass { WebPage, RealMedia, Probe };

// Web-page text and RealMedia addresses are marked without a test; every
// other address goes to the probe.
UrlClass ClassifyURL(const QString& address);

// Orders addresses as the system compares text, without regard to letter
// case, so two addresses that differ only in case are one.
struct CaseInsensitiveLess {
    bool operator()(const QString& a, const QString& b) const {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
};

// The distinct addresses of a scan, each with the name of the first station
// that carries it.
using ScanList = std::map<QString, QString, CaseInsensitiveLess>;

// Reads the rows of `stations` in the order the query returns them; blank
// addresses are left out. `onAdded` runs after each new address. Throws
// DatabaseError when the rows have no address or name column.
ScanList BuildScanList(QSqlQuery& stations, const std::function<void()>& onAdded);

#pragma once

#include "ScanRules.h"
#include "StationExtras.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <functional>

class ProbePool;

// One scan of a channel database: every distinct address probed once, by
// the probe program, up to `parallel` at once, and its stations marked.
// Web pages and RealMedia addresses are not probed and count as opening.
// The window and the unattended scan both run it.
//
// Without a network every address off this computer fails, and marking
// them would hide nearly every channel. So the marks are held until an
// address off this computer opens, and written as the verdicts arrive from
// then on. A scan that ends with its marks still held checks the hosts that
// failed: when they failed for want of a network (no name resolved, no
// route), it writes nothing; otherwise it writes the marks it held.
class Scan : public QObject {
    Q_OBJECT
public:
    enum class Verdict { Live, Dead, Skipped };

    struct Settings {
        QString prober; // the probe program
        std::chrono::milliseconds limit{20000};
        int parallel = 1;
    };

    Scan(const QSqlDatabase& db, Settings settings, QObject* parent = nullptr);
    ~Scan() override;

    // Reads the addresses; `onAdded` runs after each new one. Throws
    // DatabaseError.
    void load(const std::function<void()>& onAdded = {});
    int total() const { return int(m_list.size()); }
    int done() const { return m_counts.total(); }
    const ScanCounts& counts() const { return m_counts; }
    // The scan ended finding no network, and marked nothing.
    bool foundNoNetwork() const { return m_noNetwork; }
    // The probes could not be kept running: the scan stopped as by stop(),
    // its marks kept, the addresses left unmarked.
    bool lostProbes() const { return m_lostProbes; }

    // Probes and marks until every address is done or stop() is called.
    // Throws DatabaseError when a mark cannot be written: the marks before
    // it are kept.
    void run();
    void stop();

signals:
    // An address is being probed now; the name of its first station.
    void probing(const QString& name);
    // An address has its verdict; its mark may still be held.
    void marked(const QString& address, Scan::Verdict verdict, std::chrono::milliseconds took);

private:
    QSqlDatabase m_db;
    Settings m_settings;
    ScanList m_list;
    HeadersByAddress m_headers;
    ProbePool* m_pool = nullptr;
    ScanCounts m_counts;
    bool m_noNetwork = false;
    bool m_lostProbes = false;
};

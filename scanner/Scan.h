#pragma once

#include "ScanRules.h"
#include "StationExtras.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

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

    // Starts probing and marking, and returns; `finished` follows from the
    // event loop once every address is done or stop() was called. Once per
    // scan.
    void start();
    void stop();
    // Why the scan halted: a mark could not be written (the marks before it
    // are kept); empty when it did not.
    const QString& halted() const { return m_halted; }

signals:
    // An address is being probed now; the name of its first station.
    void probing(const QString& name);
    // An address has its verdict; its mark may still be held.
    void marked(const QString& address, Scan::Verdict verdict, std::chrono::milliseconds took);
    // The scan is over: done, stopped or halted.
    void finished();

private:
    struct Run;
    void markOrHalt(const QString& address, bool opening, Verdict verdict,
                    std::chrono::milliseconds took);
    bool write(const QString& address, bool opening);
    bool release();
    void drained();
    void end();

    QSqlDatabase m_db;
    Settings m_settings;
    ScanList m_list;
    HeadersByAddress m_headers;
    std::unique_ptr<Run> m_run; // while it runs
    ScanCounts m_counts;
    QString m_halted;
    bool m_noNetwork = false;
    bool m_lostProbes = false;
};

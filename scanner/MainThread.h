#pragma once

#include "Connection.h"
#include "ScanRules.h"
#include "ScannerServices.h"
#include "Table.h"
#include "WorkingCopy.h"

#include <QWidget>
#include <memory>

class QLabel;
class Scan;
class QProgressBar;
class QPushButton;

// The scanner's window: one scan of every distinct address of the channel
// database, each marked as opening or failing, then the offer to start the
// viewer again.
class TMainThreadForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainThreadForm(const ScannerServices& services, QWidget* parent = nullptr);
    ~TMainThreadForm() override;

    // Shutdown: closes the database and writes it back, whether or not
    // anything changed. A failed write-back is reported.
    void FormDestroy();
    // The session or a terminal asks the program to end: a running scan
    // stops as by Stop, keeping its marks, and nothing is asked.
    void quit();

    // Starts the scan and returns; `scanEnded` follows once it is over and
    // its question answered (or the window closed, or the scan halted).
    void btnStartClick();
    void btnCancelClick();

    bool CancelRequested = false;
    // A scan that ended in an error: no question, the window stays.
    bool Halted = false;
    // The user asked for the viewer: the program starts it once the
    // database has been written back.
    bool ViewerRequested = false;

    QPushButton* btnStart;
    QLabel* Label5;
    QWidget* panelStatus;
    QLabel* Label4;
    QProgressBar* PBar;
    QLabel* Label1;
    QLabel* l1;
    QPushButton* btnCancel;

    Connection ADOConnection;
    Table tblCategories;
    Table tblRealCategories;
    Table tblStations;

signals:
    void closed();
    void scanEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void FormCreate();
    // Starts the scan; throws when it cannot be read.
    void startScan();
    void scanFinished();
    void halt();
    void finish();

    ScannerServices m_services;
    bool m_scanning = false;
    bool m_quitRequested = false;
    std::unique_ptr<Scan> m_scan; // while one runs
    ScanCounts m_counts;          // of the last scan, for the question that ends it
    bool m_noNetwork = false;
    bool m_lostProbes = false;
    WorkingCopy m_workingCopy;
};

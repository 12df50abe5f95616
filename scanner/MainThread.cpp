#include "MainThread.h"

#include "CryptKeySetting.h"
#include "DatabaseError.h"
#include "DatabaseFiles.h"
#include "Dialogs.h"
#include "Scan.h"
#include "SessionRecovery.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The window's title, also that of its boxes; made at each use, as a constant
// would be made before the translation is installed.
QString WindowTitle() {
    return QCoreApplication::translate("TMainThreadForm", "Scan For Channels");
}

template <typename Widget> Widget* placed(Widget* widget, const QString& name, QRect place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

} // namespace

TMainThreadForm::TMainThreadForm(const ScannerServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ADOConnection(QStringLiteral("ADOConnection")),
      tblCategories(ADOConnection, QStringLiteral("categories")),
      tblRealCategories(ADOConnection, QStringLiteral("real_categories")),
      tblStations(ADOConnection, QStringLiteral("stations")), m_services(services),
      m_workingCopy(DatabaseFilePath(services.programFolder), services.tempFolder) {
    setObjectName(QStringLiteral("MainThreadForm"));
    setWindowTitle(WindowTitle());
    buildLayout();
    connect(btnStart, &QPushButton::clicked, this, &TMainThreadForm::btnStartClick);
    connect(btnCancel, &QPushButton::clicked, this, &TMainThreadForm::btnCancelClick);
    FormCreate();
}

TMainThreadForm::~TMainThreadForm() = default;

void TMainThreadForm::buildLayout() {
    QFont windowFont(QStringLiteral("Verdana"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setFixedSize(849, 137);
    CentreOnScreen(this);
    setStyleSheet(QStringLiteral(
        "#MainThreadForm { background: rgb(14, 69, 110); }"
        "QLabel { color: white; }"
        "#panelStatus { background: black; border: 1px solid rgb(128, 255, 255); }"
        "#Label4, #l1 { font-weight: bold; }"
        "QPushButton { color: white; background: rgb(8, 40, 64); border: 1px solid "
        "  rgb(128, 255, 255); border-radius: 3px; padding: 2px 8px; }"
        "QPushButton:disabled { color: gray; border-color: gray; }"
        "QProgressBar { color: white; background: rgb(8, 40, 64); border: 1px solid gray;"
        "  text-align: center; }"
        "QProgressBar::chunk { background: rgb(60, 120, 160); }"));

    btnStart = placed(new QPushButton(tr("Scan For Available Channels"), this),
                      QStringLiteral("btnStart"), {8, 8, 230, 26});
    Label5 = placed(new QLabel(tr("This program will scan for all the available "
                                  "channels. Please note, this may take a few "
                                  "minutes."),
                               this),
                    QStringLiteral("Label5"), {248, 8, 593, 26});
    panelStatus = placed(new QWidget(this), QStringLiteral("panelStatus"), {8, 42, 735, 87});
    panelStatus->setAttribute(Qt::WA_StyledBackground);
    Label4 = placed(new QLabel(tr("Please wait, scanning channels..."), panelStatus),
                    QStringLiteral("Label4"), {8, 6, 400, 16});
    PBar = placed(new QProgressBar(panelStatus), QStringLiteral("PBar"), {8, 26, 719, 20});
    PBar->setAccessibleName(tr("Progress"));
    PBar->setFormat(QStringLiteral("%p%"));
    PBar->setRange(0, 1);
    PBar->setValue(0);
    Label1 = placed(new QLabel(tr("Currently scanning channel:"), panelStatus),
                    QStringLiteral("Label1"), {8, 56, 170, 20});
    l1 = placed(new QLabel(tr("No channel checked yet."), panelStatus), QStringLiteral("l1"),
                {180, 56, 547, 20});
    btnCancel =
        placed(new QPushButton(tr("Stop"), this), QStringLiteral("btnCancel"), {751, 103, 90, 26});
    btnCancel->setEnabled(false);
}

void TMainThreadForm::FormCreate() {
    try {
        OpenWorkingCopy(m_workingCopy, ConfiguredCryptKey(), m_services.dialogs, WindowTitle());
    } catch (const std::exception& error) {
        // Without a working copy of ours nothing may be written back at exit.
        m_services.dialogs.message(WindowTitle(), QString::fromUtf8(error.what()),
                                   Dialogs::Icon::None);
        return;
    }
    CancelRequested = false;
    try {
        ADOConnection.close();
        m_workingCopy.checkIsDatabase();
        ADOConnection.open(m_workingCopy.path());
        tblCategories.Open();
        tblRealCategories.Open();
        tblStations.Open();
    } catch (const std::exception& error) {
        // Nothing can be marked in a copy that does not open: nothing to keep.
        ADOConnection.close();
        m_workingCopy.remove();
        m_services.dialogs.message(WindowTitle(), QString::fromUtf8(error.what()),
                                   Dialogs::Icon::None);
    }
}

void TMainThreadForm::btnStartClick() {
    btnStart->setEnabled(false); // one scan per window
    btnCancel->setEnabled(true);
    m_scanning = true;
    try {
        startScan();
    } catch (const std::exception&) {
        m_scan.reset();
        halt();
    }
}

void TMainThreadForm::startScan() {
    m_scan =
        std::make_unique<Scan>(ADOConnection.database(),
                               Scan::Settings{m_services.programFolder + QStringLiteral("prober"),
                                              m_services.probeLimit, m_services.parallelProbes});
    m_scan->load();
    PBar->setRange(0, std::max(1, m_scan->total()));
    PBar->setValue(0);
    if (CancelRequested) {
        m_scan.reset();
        m_scanning = false;
        if (m_quitRequested)
            close();
        else
            finish();
        emit scanEnded();
        return;
    }
    Scan& scan = *m_scan;
    connect(&scan, &Scan::probing, l1, &QLabel::setText);
    connect(&scan, &Scan::marked, PBar, [this, &scan] { PBar->setValue(scan.done()); });
    connect(&scan, &Scan::finished, this, &TMainThreadForm::scanFinished);
    scan.start();
}

void TMainThreadForm::scanFinished() {
    // Taken down from the event loop, after the signal that ends it.
    Scan* const scan = m_scan.release();
    scan->deleteLater();
    m_counts = scan->counts();
    m_noNetwork = scan->foundNoNetwork();
    m_lostProbes = scan->lostProbes();
    if (!scan->halted().isEmpty()) {
        halt();
        return;
    }
    m_scanning = false;
    if (m_quitRequested)
        close(); // asked to end: the marks are kept, nothing is asked
    else
        finish();
    emit scanEnded();
}

void TMainThreadForm::halt() {
    // Halted: the marks written so far stay; nothing is asked.
    m_scanning = false;
    Halted = true;
    if (m_quitRequested)
        close();
    emit scanEnded();
}

void TMainThreadForm::finish() {
    ViewerRequested = m_services.dialogs.confirm(
        tr("Finished"), FinishedQuestion(m_counts, m_noNetwork, m_lostProbes),
        Dialogs::Icon::Question);
    close();
}

void TMainThreadForm::btnCancelClick() {
    CancelRequested = true;
    btnCancel->setEnabled(false);
    if (m_scan)
        m_scan->stop();
}

void TMainThreadForm::quit() {
    if (!m_scanning) {
        close();
        return;
    }
    // Acts as Stop; the window closes once the address in hand is marked.
    m_quitRequested = true;
    btnCancelClick();
}

void TMainThreadForm::closeEvent(QCloseEvent* event) {
    // A running scan ends only by Stop; the window closes after its question.
    if (m_scanning) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void TMainThreadForm::FormDestroy() {
    m_scan.reset(); // its copy of the connection goes before the connection
    try {
        tblCategories.Close();
        tblStations.Close();
        ADOConnection.close();
    } catch (const std::exception&) {
    }
    if (!m_workingCopy.made())
        return;
    try {
        // The connection is closed, its writes in the file; a viewer started
        // meanwhile waits on the database lock until this write-back is done.
        m_workingCopy.writeBack();
        m_workingCopy.remove();
    } catch (const std::exception& error) {
        // The marks stay in the working copy, offered back at the next start.
        ViewerRequested = false;
        m_services.dialogs.message(WindowTitle(), QString::fromUtf8(error.what()),
                                   Dialogs::Icon::Error);
    }
}

#pragma once

#include "Connection.h"
#include "IniFile.h"
#include "Table.h"
#include "ViewerServices.h"

#include <QDateTime>
#include <QWidget>
#include <memory>

class FillPanel;
class QLabel;
class QSlider;
class QSystemTrayIcon;
class TRealAudio;
class TWebBrowser;
class TWindowsMediaPlayer;
class TfmSplash;

// The viewer's main window. Its handlers live in the folder of their
// subsystem; this file's siblings hold start-up, shutdown and the layout.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int PlayerNone = -1;
    static constexpr int PlayerWmp = 0;
    static constexpr int PlayerReal = 1;
    static constexpr int PlayerWeb = 2;

    // Builds the window and runs its creation sequence; an error that ends
    // the sequence goes to the application-wide handler.
    explicit TfrmMain(const ViewerServices& services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shutdown: settings files, players, database write-back. Throws on the
    // first failing step; the steps after it do not run.
    void FormDestroy();
    void actExitExecute();
    void CoolTrayIconDblClick();

    // State shared by the subsystems.
    bool DatabaseChanged = false;
    int IniVersion = 1;
    int PlayerKind = PlayerNone;
    bool Recording = false;
    bool ScheduledRecording = false;
    QDateTime LastScheduledStart;

    // The database.
    Connection ADOConnection;
    Table tblCategories;
    Table tblStations;
    std::unique_ptr<IniFile> SettingsIni;

    // The players; each is null when its creation failed.
    std::unique_ptr<TWindowsMediaPlayer> MediaPlayer;
    std::unique_ptr<TRealAudio> RealPlayer;

    // Window parts.
    QWidget* pnlLeft = nullptr;
    QWidget* pnlStationInfo = nullptr;
    QLabel* GIF = nullptr;
    QWidget* panelStatus = nullptr;
    QLabel* lblStatus = nullptr;
    FillPanel* pnlPlayer = nullptr;
    QWidget* pnlBlack = nullptr;
    TWebBrowser* WebBrowser = nullptr;
    QWidget* pnlControls = nullptr;
    QSlider* trbVolume1 = nullptr;
    QSystemTrayIcon* CoolTrayIcon = nullptr;
    TfmSplash* fmSplash = nullptr;

signals:
    // The window has closed, also while it was hidden in the tray: the
    // program ends with it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildLayout();
    void buildTrayIcon();
    void FormCreate();
    void FormShow();
    void FormCloseQuery();
    void ShowSplash();
    void HideSplash();
    void loadStationPicture();
    void openDatabase();
    void createPlayers();
    QString iniPath(const QString& fileName) const;

    ViewerServices m_services;
};

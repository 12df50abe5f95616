// Closing the main window and the shutdown that writes the database back.
#include "CryptKeySetting.h"
#include "RealAudio.h"
#include "WindowsMediaPlayer.h"
#include "uMain.h"

#include <QThread>

void TfrmMain::FormCloseQuery() {
    // A recording is finished properly, so its file is whole.
    if (Recording)
        StopRecording1Click();
    if (MediaPlayer)
        MediaPlayer->controlsStop();
    if (RealPlayer)
        RealPlayer->DoStop();
}

void TfrmMain::FormDestroy() {
    IniFile(iniPath(QStringLiteral("Orvanta.ini")))
        .WriteInteger(QStringLiteral("General"), QStringLiteral("Version"), IniVersion);

    MediaPlayer.reset();
    RealPlayer.reset();

    if (SettingsIni) {
        // The look is the built-in style sheet: no skin file, engine on.
        SettingsIni->WriteString(QStringLiteral("Skins"), QStringLiteral("Skin"), QString());
        SettingsIni->WriteBool(QStringLiteral("Skins"), QStringLiteral("Active"), true);
        SettingsIni.reset();
    }

    tblCategories.Close();
    tblStations.Close();
    ADOConnection.close();

    QThread::msleep(1000);

    // Without a working copy of its own the viewer has nothing to write back.
    if (DatabaseChanged && m_workingCopy.made())
        m_workingCopy.writeBack(ConfiguredCryptKey());
    m_workingCopy.remove();
}

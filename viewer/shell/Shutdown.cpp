// Closing the main window and the shutdown that writes the database back.
#include "RealAudio.h"
#include "SessionKeeper.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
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
    // Read off the window before anything of it is taken down.
    const ViewerSession session = Session->capture();
    MediaPlayer.reset();
    RealPlayer.reset();

    tblCategories.Close();
    tblStations.Close();
    ADOConnection.close();

    QThread::msleep(1000);

    // The channels come first: a settings file that cannot be written must
    // not cost them.
    QString notSaved;
    // Without a working copy of its own the viewer has nothing to write back.
    if ((DatabaseChanged || m_workingCopy.unsaved()) && m_workingCopy.made()) {
        try {
            m_workingCopy.writeBack();
        } catch (const std::exception& error) {
            notSaved = QString::fromUtf8(error.what());
        }
    }
    if (notSaved.isEmpty())
        m_workingCopy.remove();

    QStringList settingsNotSaved;
    const auto bestEffort = [&settingsNotSaved](const auto& write) {
        try {
            write();
        } catch (const std::exception& error) {
            settingsNotSaved << QString::fromUtf8(error.what());
        }
    };
    bestEffort([this] {
        IniFile(iniPath(QStringLiteral("Orvanta.ini")))
            .WriteInteger(QStringLiteral("General"), QStringLiteral("Version"), IniVersion);
    });
    bestEffort([this, &session] { Session->save(session); });
    if (SettingsIni) {
        // The look is the built-in style sheet: no skin file, engine on.
        bestEffort([this] {
            SettingsIni->WriteString(QStringLiteral("Skins"), QStringLiteral("Skin"), QString());
            SettingsIni->WriteBool(QStringLiteral("Skins"), QStringLiteral("Active"), true);
        });
        SettingsIni.reset();
    }

    if (!notSaved.isEmpty()) {
        if (!settingsNotSaved.isEmpty())
            notSaved += QStringLiteral("\n\nThe settings were not saved either: ") +
                        settingsNotSaved.join(QStringLiteral("; "));
        throw std::runtime_error(notSaved.toStdString());
    }
    if (!settingsNotSaved.isEmpty())
        ShowError(QStringLiteral("The channels were saved, but some settings were not: %s"),
                  {settingsNotSaved.join(QStringLiteral("; "))});
}

// Closing the main window and the shutdown that writes the database back.
#include "ChannelDatabase.h"
#include "MessageBoxes.h"
#include "Playback.h"
#include "Recordings.h"
#include "SessionKeeper.h"
#include "StationLists.h"
#include "ViewerParts.h"
#include "uMain.h"

#include <QCoreApplication>

namespace {

// What became of the channels, beside the settings that were not saved.
QString SettingsNotSavedText(ChannelDatabase::WriteBackResult::Outcome channels) {
    using Outcome = ChannelDatabase::WriteBackResult::Outcome;
    switch (channels) {
    case Outcome::Saved:
        return QCoreApplication::translate(
            "TfrmMain", "The channels were saved, but some settings were not: %s");
    case Outcome::NoDatabase:
        return QCoreApplication::translate(
            "TfrmMain", "No channel database was open, so no channels were saved. Some "
                        "settings were not saved either: %s");
    case Outcome::NothingToSave:
    case Outcome::NotSaved: // told apart above
        break;
    }
    return QCoreApplication::translate(
        "TfrmMain", "The channels had no changes to save. Some settings were not saved: %s");
}

} // namespace

void TfrmMain::FormCloseQuery() {
    // A recording is finished properly, so its file is whole.
    if (recording().isRecording())
        recording().StopRecording1Click();
    playback().stopPlayers();
}

void TfrmMain::FormDestroy() {
    // Read off the window before anything of it is taken down.
    const ViewerSession session = Session->capture();
    playback().releasePlayers();
    // Closing the connection leaves every write in the file; the scanner or
    // a second viewer waits on the database lock, let go after the
    // write-back, so nothing is gained by pausing here.
    database().close();

    // The channels come first: a settings file that cannot be written must
    // not cost them.
    const ChannelDatabase::WriteBackResult channels = database().writeBack();
    QString notSaved = channels.why;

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
            notSaved += tr("\n\nThe settings were not saved either: ") +
                        settingsNotSaved.join(QStringLiteral("; "));
        throw std::runtime_error(notSaved.toStdString());
    }
    if (!settingsNotSaved.isEmpty())
        ShowError(m_services.dialogs,
                  SubstituteArgs(SettingsNotSavedText(channels.outcome),
                                 {settingsNotSaved.join(QStringLiteral("; "))}));
}

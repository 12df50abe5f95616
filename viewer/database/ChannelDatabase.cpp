/*
 * Runs one session on the channel database: the file is deciphered into a working copy, the
 * connection and both tables work on that copy, and at the end changes go back and the copy is
 * deleted. The calls belong in the order decipher, open, close, writeBack.
 */
#include "ChannelDatabase.h"

#include "CryptKeySetting.h"
#include "DatabaseFiles.h"
#include "SessionRecovery.h"

ChannelDatabase::ChannelDatabase(const QString& programFolder, const QString& tempFolder)
    : m_workingCopy(DatabaseFilePath(programFolder), tempFolder),
      ADOConnection(QStringLiteral("ADOConnection")),
      tblCategories(ADOConnection, QStringLiteral("categories")),
      tblStations(ADOConnection, QStringLiteral("stations")) {}

void ChannelDatabase::decipher(Dialogs& dialogs) {
    OpenWorkingCopy(m_workingCopy, ConfiguredCryptKey(), dialogs, QStringLiteral("Orvanta"));
}

void ChannelDatabase::open() {
    ADOConnection.close();
    // Checked before connecting, so a file that fails throws while the connection is still closed.
    m_workingCopy.checkIsDatabase();
    ADOConnection.open(m_workingCopy.path());
    tblCategories.Open();
    tblStations.Open();
}

void ChannelDatabase::close() {
    tblCategories.Close();
    tblStations.Close();
    ADOConnection.close();
}

ChannelDatabase::WriteBackResult ChannelDatabase::writeBack() {
    using Outcome = WriteBackResult::Outcome;
    // Without a working copy of its own the viewer has nothing to write back.
    if (!m_workingCopy.made())
        return {Outcome::NoDatabase, {}};
    if (!DatabaseChanged && !m_workingCopy.unsaved()) {
        m_workingCopy.remove();
        return {Outcome::NothingToSave, {}};
    }
    try {
        m_workingCopy.writeBack();
    } catch (const std::exception& error) {
        return {Outcome::NotSaved, QString::fromUtf8(error.what())};
    }
    // Reached only when the write did not throw; until then the copy may be the sole holder of the
    // changes.
    m_workingCopy.remove();
    return {Outcome::Saved, {}};
}

#include "PerUserStore.h"

#include "IniFile.h"
#include "Paths.h"

#include <QLockFile>

PerUserStore::PerUserStore() : m_path(ConfigFolder() + QStringLiteral("registry.ini")) {}

PerUserStore::PerUserStore(QString filePath) : m_path(std::move(filePath)) {}

void PerUserStore::WriteString(const QString& key, const QString& name, const QString& value) {
    // Several probes write their verdicts at once: each read, change and
    // write of the file is done under a lock, so none undoes another's.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0); // stale only when its process is gone
    if (!lock.lock())
        throw IniFileError(m_path);
    IniFile(m_path).WriteString(key, name, value);
}

QString PerUserStore::ReadString(const QString& key, const QString& name) const {
    return IniFile(m_path).ReadString(key, name, QString());
}

#include "PerUserStore.h"

#include "IniFile.h"
#include "Paths.h"

PerUserStore::PerUserStore() : m_path(ConfigFolder() + QStringLiteral("registry.ini")) {}

PerUserStore::PerUserStore(QString filePath) : m_path(std::move(filePath)) {}

void PerUserStore::WriteString(const QString& key, const QString& name, const QString& value) {
    IniFile(m_path).WriteString(key, name, value);
}

QString PerUserStore::ReadString(const QString& key, const QString& name) const {
    return IniFile(m_path).ReadString(key, name, QString());
}

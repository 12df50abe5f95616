#pragma once

#include <QString>

// The per-user store shared by the scanner and the probe, in place of the
// current user's registry: keys such as "Software\Orvanta" holding string
// values, kept in one INI file of the shared config folder.
class PerUserStore {
public:
    PerUserStore();
    explicit PerUserStore(QString filePath);

    // Creates the key when missing. Throws IniFileError when it cannot write.
    void WriteString(const QString& key, const QString& name, const QString& value);
    // An empty text when the value is missing.
    QString ReadString(const QString& key, const QString& name) const;

    const QString& filePath() const { return m_path; }

private:
    QString m_path;
};

inline const QString kOrvantaKey = QStringLiteral("Software\\Orvanta");

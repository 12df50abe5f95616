#include "PerUserStore.h"

#include "IniFile.h"
#include "Paths.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Held for one read, change and write of the store. The kernel lets the next
// writer in the moment it is released, and releases it when its holder dies:
// no waiting by rounds, no lock left behind.
class StoreLock {
public:
    explicit StoreLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(m_fd);
                m_fd = -1;
            }
        }
    }
    ~StoreLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace

PerUserStore::PerUserStore() : m_path(ConfigFolder() + QStringLiteral("registry.ini")) {}

PerUserStore::PerUserStore(QString filePath) : m_path(std::move(filePath)) {}

void PerUserStore::WriteString(const QString& key, const QString& name, const QString& value) {
    // Several probes write their verdicts at once: each read, change and
    // write of the file is done under a lock, so none undoes another's.
    const StoreLock lock(m_path + QStringLiteral(".lock"));
    if (!lock.held())
        throw IniFileError(m_path);
    IniFile(m_path).WriteString(key, name, value);
}

QString PerUserStore::ReadString(const QString& key, const QString& name) const {
    return IniFile(m_path).ReadString(key, name, QString());
}

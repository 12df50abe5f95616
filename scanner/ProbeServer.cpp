#include "ProbeServer.h"

#include <QTimer>

QProcessEnvironment ProbeEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each probe's player allocates megabytes of buffers and fills them. In
    // huge pages, where the system hands them out on request, that takes a
    // few page faults instead of hundreds: a third of a probe's processor
    // time on a good stream.
    const QString tunables = environment.value(QStringLiteral("GLIBC_TUNABLES"));
    environment.insert(QStringLiteral("GLIBC_TUNABLES"),
                       (tunables.isEmpty() ? QString() : tunables + QLatin1Char(':')) +
                           QStringLiteral("glibc.malloc.hugetlb=1"));
    return environment;
}

ProbeServer::ProbeServer(const QString& prober, QObject* parent) : QObject(parent) {
    m_server.setProcessEnvironment(ProbeEnvironment());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_server, &QProcess::readyReadStandardOutput, this, &ProbeServer::read);
    connect(&m_server, &QProcess::finished, this, [this] {
        read(); // what it said before it went
        sayLost();
    });
    connect(&m_server, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            sayLost();
    });
    m_server.start(prober, {QStringLiteral("--serve")});
    if (m_server.state() == QProcess::NotRunning)
        sayLost();
}

ProbeServer::~ProbeServer() {
    m_server.disconnect(this);
    if (m_server.state() == QProcess::NotRunning)
        return;
    // At the end of its input the server ends its probes and waits for them.
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void ProbeServer::probe(int token, const QString& address, const QString& verdictName,
                        const StreamHeaders& headers) {
    m_running.insert(token);
    if (m_lost || m_server.state() == QProcess::NotRunning) {
        sayLost();
        return;
    }
    // Percent-encoded, the address is one word of one line, whatever it holds.
    QByteArray line = "probe " + QByteArray::number(token) + ' ' + verdictName.toUtf8() + ' ' +
                      address.toUtf8().toPercentEncoding();
    if (!headers.isEmpty())
        for (const QString& value : {headers.referrer, headers.userAgent, headers.origin,
                                     FurtherHeadersText(headers.further)})
            line += ' ' + value.toUtf8().toPercentEncoding();
    m_server.write(line + '\n');
}

void ProbeServer::kill(int token) {
    if (m_running.contains(token))
        m_server.write("kill " + QByteArray::number(token) + '\n');
}

void ProbeServer::read() {
    m_input += m_server.readAllStandardOutput();
    for (qsizetype end; (end = m_input.indexOf('\n')) >= 0;) {
        const QList<QByteArray> words = m_input.first(end).split(' ');
        m_input.remove(0, end + 1);
        const int token = words.value(1).toInt();
        if (words.size() == 3 && words[0] == "started" && m_running.contains(token))
            emit started(token, words[2].toLongLong());
        else if (words.size() == 2 && (words[0] == "ended" || words[0] == "refused") &&
                 m_running.remove(token))
            emit ended(token);
    }
}

void ProbeServer::sayLost() {
    if (std::exchange(m_lost, true))
        return;
    m_running.clear();
    // Said from the event loop, never from inside the caller's own request:
    // the one told may put this server away at once.
    QMetaObject::invokeMethod(this, &ProbeServer::lost, Qt::QueuedConnection);
}

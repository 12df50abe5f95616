#include "ProbeServer.h"

#include "ProcessTitle.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void Say(const std::string& line) {
    const std::string text = line + '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the scanner has gone; the end of the input follows
        written += std::size_t(n);
    }
}

class Server {
public:
    Server(char** argv, const ProbeMain& probe) : m_argv(argv), m_probe(probe) {}

    int run() {
        if (::fcntl(STDIN_FILENO, F_GETFD) < 0)
            return 0; // no input: nothing to serve
        // The server dies with the scanner that started it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        sigset_t childSignals;
        sigemptyset(&childSignals);
        sigaddset(&childSignals, SIGCHLD);
        sigprocmask(SIG_BLOCK, &childSignals, &m_mask);
        m_children = ::signalfd(-1, &childSignals, SFD_CLOEXEC);
        if (m_children < 0)
            return 1;
        m_self = ::getpid();

        Lines lines(*this);
        while (!m_failed) {
            pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {m_children, POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (watched[1].revents & POLLIN) {
                signalfd_siginfo info{};
                while (::read(m_children, &info, sizeof info) < 0 && errno == EINTR) {
                }
                reap(WNOHANG);
            }
            if (watched[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
                char buffer[65536];
                const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                lines.take(buffer, std::size_t(n));
            }
        }
        // Stopped, or the scanner has gone: every probe ends now.
        for (const auto& [pid, token] : m_running)
            ::kill(pid, SIGKILL);
        reap(0);
        return 0;
    }

private:
    // Cuts the input into lines, looking at each byte once; a line longer
    // than kLongestRequest is not kept but read to its end and refused.
    class Lines {
    public:
        explicit Lines(Server& server) : m_server(server) {}

        void take(const char* data, std::size_t size) {
            const char* const end = data + size;
            while (data < end && !m_server.m_failed) {
                const char* const newline =
                    static_cast<const char*>(std::memchr(data, '\n', std::size_t(end - data)));
                const std::size_t length = std::size_t((newline ? newline : end) - data);
                if (!m_tooLong && m_line.size() + length > kLongestRequest) {
                    // What the line asked is in its first words.
                    m_line.append(data, std::min(length, kHead));
                    m_server.refuse(m_line);
                    m_line.clear();
                    m_tooLong = true;
                }
                if (!m_tooLong)
                    m_line.append(data, length);
                if (!newline)
                    return;
                if (!m_tooLong)
                    m_server.obey(m_line);
                m_line.clear();
                m_tooLong = false;
                data = newline + 1;
            }
        }

    private:
        static constexpr std::size_t kHead = 64;
        Server& m_server;
        std::string m_line;
        bool m_tooLong = false;
    };

    void obey(const std::string& line) {
        const QList<QByteArray> words = QByteArray::fromStdString(line).split(' ');
        if (words[0] == "probe") {
            const QString name = QString::fromUtf8(words.value(2));
            if ((words.size() == 4 || words.size() == 7 || words.size() == 8) &&
                IsVerdictName(name))
                start(words[1].toStdString(), request(words));
            else
                refuse(line);
        } else if (words.size() == 2 && words[0] == "kill") {
            stop(words[1].toStdString());
        }
    }

    // "probe TOKEN NAME ADDRESS [REFERRER USER-AGENT ORIGIN [FURTHER]]", the
    // address and the headers percent-encoded, the further headers as
    // "Name: value" lines.
    static ProbeRequest request(const QList<QByteArray>& words) {
        const auto text = [&words](int i) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(words.value(i)));
        };
        return {text(3),
                QString::fromUtf8(words[2]),
                {text(4), text(5), text(6), ReadFurtherHeaders(text(7))}};
    }

    // Says "refused TOKEN" for a probe line, so its asker is not left waiting.
    void refuse(const std::string& line) {
        const QList<QByteArray> words = QByteArray::fromStdString(line).split(' ');
        if (words.size() >= 3 && words[0] == "probe" && IsToken(words[1]))
            Say("refused " + words[1].toStdString());
    }

    static bool IsToken(const QByteArray& word) {
        return !word.isEmpty() && word.size() <= 10 &&
               std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    void start(const std::string& token, const ProbeRequest& request) {
        const pid_t pid = ::fork();
        if (pid == 0)
            becomeProbe(request);
        if (pid < 0) {
            // No probe can start: the server ends, its asker starts another.
            m_failed = true;
            return;
        }
        m_running[pid] = token;
        Say("started " + token + ' ' + std::to_string(pid));
    }

    [[noreturn]] void becomeProbe(const ProbeRequest& request) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != m_self)
            ::_exit(0); // the server died before the line above
        sigprocmask(SIG_SETMASK, &m_mask, nullptr);
        ::close(m_children);
        // The server's conversation is not the probe's: it reads nothing,
        // and what it prints goes where the server's errors go.
        const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        std::string program = m_argv[0];
        SetProcessTitle(m_argv, "prober " + request.address.toStdString() + " --verdict " +
                                    request.verdictName.toStdString());
        char* arguments[] = {program.data(), nullptr};
        const int code = m_probe(arguments, request);
        // As the program ends: without the libraries' exit work.
        std::fflush(nullptr);
        ::_exit(code);
    }

    void stop(const std::string& token) {
        for (const auto& [pid, running] : m_running) {
            if (running == token)
                ::kill(pid, SIGKILL); // not reaped yet: the process id is still its own
        }
    }

    void reap(int options) {
        int status = 0;
        for (pid_t pid; !m_running.empty() && (pid = ::waitpid(-1, &status, options)) != 0;) {
            if (pid < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            const auto child = m_running.find(pid);
            if (child == m_running.end())
                continue;
            Say("ended " + child->second);
            m_running.erase(child);
        }
    }

    char** m_argv;
    const ProbeMain& m_probe;
    sigset_t m_mask{};
    int m_children = -1;
    pid_t m_self = 0;
    bool m_failed = false;
    std::map<pid_t, std::string> m_running;
};

} // namespace

int ServeProbes(char** argv, const ProbeMain& probe) {
    return Server(argv, probe).run();
}

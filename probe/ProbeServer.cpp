#include "ProbeServer.h"

#include "ProcessTitle.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <csignal>
#include <cstdio>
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

        std::string input;
        for (;;) {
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
                char buffer[4096];
                const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                input.append(buffer, std::size_t(n));
                for (std::size_t end; (end = input.find('\n')) != std::string::npos;) {
                    obey(input.substr(0, end));
                    input.erase(0, end + 1);
                }
            }
        }
        // Stopped, or the scanner has gone: every probe ends now.
        for (const auto& [pid, token] : m_running)
            ::kill(pid, SIGKILL);
        reap(0);
        return 0;
    }

private:
    void obey(const std::string& line) {
        const QList<QByteArray> words = QByteArray::fromStdString(line).split(' ');
        if ((words.size() == 4 || words.size() == 7) && words[0] == "probe") {
            std::vector<std::string> headers;
            for (qsizetype i = 4; i < words.size(); ++i)
                headers.push_back(QByteArray::fromPercentEncoding(words[i]).toStdString());
            start(words[1].toStdString(), words[2].toStdString(),
                  QByteArray::fromPercentEncoding(words[3]).toStdString(), std::move(headers));
        } else if (words.size() == 2 && words[0] == "kill")
            stop(words[1].toStdString());
    }

    void start(const std::string& token, std::string name, std::string address,
               std::vector<std::string> headers) {
        const pid_t pid = ::fork();
        if (pid == 0)
            becomeProbe(std::move(name), std::move(address), std::move(headers));
        if (pid < 0) {
            Say("ended " + token);
            return;
        }
        m_running[pid] = token;
        Say("started " + token + ' ' + std::to_string(pid));
    }

    [[noreturn]] void becomeProbe(std::string name, std::string address,
                                  std::vector<std::string> headers) {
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
        SetProcessTitle(m_argv, "prober " + address + " --verdict " + name);
        std::string option = "--verdict";
        std::vector<char*> arguments{program.data(), address.data(), option.data(), name.data()};
        // Referrer, user agent and origin, each only when given.
        std::string headerOptions[] = {"--referrer", "--user-agent", "--origin"};
        for (size_t i = 0; i < headers.size() && i < 3; ++i) {
            if (headers[i].empty())
                continue;
            arguments.push_back(headerOptions[i].data());
            arguments.push_back(headers[i].data());
        }
        const int argc = int(arguments.size());
        arguments.push_back(nullptr);
        const int code = m_probe(argc, arguments.data());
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
    std::map<pid_t, std::string> m_running;
};

} // namespace

int ServeProbes(char** argv, const ProbeMain& probe) {
    return Server(argv, probe).run();
}

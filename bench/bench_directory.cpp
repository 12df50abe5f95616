// The station directory's answers: a page of 100 stations from its bytes'
// arrival to the results table drawn (read off the interface thread, as the
// client reads it, then shown and painted), goal at most 50 ms; and a
// 10,000-station answer read into records beside a bare
// QJsonDocument::fromJson of the same bytes, goal at most 1.5 times.
#include "DirectoryRecords.h"
#include "DirectoryServer.h"
#include "Measure.h"
#include "StationDirectoryWindow.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTableView>
#include <QtConcurrent>
#include <cstdio>

namespace {

constexpr int kRounds = 21;
constexpr double kDrawGoalMs = 50;
constexpr double kParseGoal = 1.5;

QByteArray Answer(int stations) {
    QJsonArray records;
    for (int n = 1; n <= stations; ++n)
        records << testsupport::DirectoryServer::station(
            n, QStringLiteral("http://127.0.0.1:8000/live.mp3"),
            QStringLiteral("http://127.0.0.1:8000/listen.pls"));
    return QJsonDocument(records).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);

    // A page of 100, arrival to drawn.
    const QByteArray page = Answer(100);
    StationDirectoryWindow window(nullptr);
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("tblDirectoryResults"));
    std::vector<double> drawn;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = SteadyClock::now();
        QFuture<std::vector<DirectoryStation>> parsed = QtConcurrent::run([&page] {
            QString problem;
            return ParseStations(page, &problem).value_or(std::vector<DirectoryStation>{});
        });
        parsed.waitForFinished();
        window.showPage(parsed.result(), false);
        table->viewport()->repaint();
        drawn.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    const double drawnMs = median(drawn);
    std::printf("100 results, arrival to table drawn: median %.2f ms (goal at most %.0f ms) %s\n",
                drawnMs, kDrawGoalMs, drawnMs <= kDrawGoalMs ? "met" : "NOT MET");

    // 10,000 stations read beside the bare JSON parse.
    const QByteArray large = Answer(10000);
    std::vector<double> bare;
    std::vector<double> records;
    for (int round = 0; round < 9; ++round) {
        // Both timed to the end of what they made: the reading drops its
        // document before it returns.
        auto start = SteadyClock::now();
        bool isArray = false;
        {
            const QJsonDocument document = QJsonDocument::fromJson(large);
            isArray = document.isArray();
        }
        bare.push_back(millisecondsSince(start));
        if (!isArray)
            return 1;
        start = SteadyClock::now();
        QString problem;
        const auto stations = ParseStations(large, &problem);
        records.push_back(millisecondsSince(start));
        if (!stations || stations->size() != 10000)
            return 1;
    }
    const double bareMs = median(bare);
    const double recordsMs = median(records);
    const double ratio = recordsMs / bareMs;
    std::printf("10,000 stations (%.1f MB) read: median %.1f ms, bare QJsonDocument::fromJson "
                "%.1f ms: %.2fx (goal at most %.1fx) %s\n",
                double(large.size()) / (1024 * 1024), recordsMs, bareMs, ratio, kParseGoal,
                ratio <= kParseGoal ? "met" : "NOT MET");
    return 0;
}

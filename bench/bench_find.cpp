// Finding a channel as one types, in the viewer on the channel database of
// 100,000 stations: from a real key press in the search field to the list
// painted with what stays shown, for one letter, a second letter and the
// last letter of a whole name, and for Escape back to the whole list; beside
// the time to fill the lists once. Goal: each median at most 50 ms.
#include "ChannelFinder.h"
#include "LargeChannelDatabase.h"
#include "Measure.h"
#include "TestMain.h"
#include "ViewerBenchMain.h"
#include "ViewerFixture.h"

#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTreeWidget>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kRounds = 18;
constexpr double kGoalMs = 50;

class Typist {
public:
    explicit Typist(TfrmMain& window)
        : m_window(window), m_found(window.findChild<QListView*>(QStringLiteral("lsvFound"))) {
        if (!m_found)
            throw std::runtime_error("the window has no list of channels found");
        QObject::connect(window.lists().finder(), &ChannelFinder::filterApplied,
                         [this] { m_applied = true; });
    }

    // From the key press to the list shown painted, the filter's own delay
    // included.
    double press(Qt::Key key) {
        return timed([&] { QTest::keyClick(m_window.editFind, key); });
    }
    double type(QChar letter) {
        return timed([&] { QTest::keyClick(m_window.editFind, letter.toLatin1()); });
    }

    // Puts `text` in the field without timing it.
    void prepare(const QString& text) {
        if (m_window.editFind->text() == text)
            return;
        m_applied = false;
        m_window.editFind->setText(text);
        settle();
    }

    int foundRows() const { return m_found->model()->rowCount(); }

private:
    template <typename Key> double timed(Key key) {
        m_applied = false;
        const auto start = SteadyClock::now();
        key();
        settle();
        return millisecondsSince(start);
    }

    void settle() {
        const auto start = SteadyClock::now();
        while (!m_applied) {
            QCoreApplication::processEvents();
            if (millisecondsSince(start) > 10000)
                throw std::runtime_error(QStringLiteral("the filter was never applied to \"%1\"")
                                             .arg(m_window.editFind->text())
                                             .toStdString());
        }
        QCoreApplication::processEvents();
        QWidget* shown = m_found->isVisible() ? m_found : m_window.Notebook->currentWidget();
        shown->repaint();
    }

    TfrmMain& m_window;
    QListView* m_found;
    bool m_applied = false;
};

void report(const char* what, const std::vector<double>& times, const QString& example) {
    const double middle = median(times);
    std::printf("%-34s %7.1f ms median of %zu (max %.1f)  %s  e.g. \"%s\"\n", what, middle,
                times.size(), *std::max_element(times.begin(), times.end()),
                middle <= kGoalMs ? "within the goal" : "OVER THE GOAL", qPrintable(example));
}

int run() {
    ViewerFixture viewer;
    LargeChannelDatabase shape;
    WriteLargeChannelDatabase(viewer.datPath(), shape);
    std::printf("channel database: %d stations (%d listed, %d favourites), %d genres, "
                "%d countries\n",
                shape.stations, shape.listed, shape.favourites, shape.genres, shape.countries);
    TfrmMain& window = viewer.start();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("the window was not shown");
    for (const ScriptedDialogs::Box& box : viewer.dialogs.boxes)
        std::fprintf(stderr, "viewer message: %s\n", qPrintable(box.text));

    std::vector<double> fills;
    for (int round = 0; round < 3; ++round) {
        const auto start = SteadyClock::now();
        window.lists().LoadStations(false);
        fills.push_back(millisecondsSince(start));
    }
    QCoreApplication::processEvents();

    // Whole names from across the Category list, and the letters they start
    // the search with.
    QStringList names;
    const QTreeWidget* tree = window.tvStations;
    for (int round = 0; round < kRounds; ++round) {
        const QTreeWidgetItem* group =
            tree->topLevelItem(round * tree->topLevelItemCount() / kRounds);
        names << group->child(group->childCount() / 2)->text(0);
    }
    const QString firsts = QStringLiteral("aeonrislt");
    const QStringList pairs{"ra", "ev", "on", "ro", "re", "in", "st", "li", "to"};

    Typist typist(window);
    const auto focused = SteadyClock::now();
    window.editFind->setFocus(); // as Ctrl+F does: the lists are read for the search now
    QCoreApplication::processEvents();
    const double indexing = millisecondsSince(focused);
    std::vector<double> one, two, whole, cleared;
    int oneRows = 0, twoRows = 0, wholeRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        one.push_back(typist.type(firsts[round % firsts.size()]));
        oneRows = typist.foundRows();
        const QString& pair = pairs[round % pairs.size()];
        typist.prepare(pair.left(1));
        two.push_back(typist.type(pair[1]));
        twoRows = typist.foundRows();
        cleared.push_back(typist.press(Qt::Key_Escape));
        window.editFind->setFocus();

        typist.prepare(names[round].chopped(1));
        whole.push_back(typist.type(names[round].back()));
        wholeRows = typist.foundRows();
        if (wholeRows < 2)
            throw std::runtime_error("a whole name found nothing");
        cleared.push_back(typist.press(Qt::Key_Escape));
        window.editFind->setFocus();
    }

    std::printf("fill the lists once (LoadStations)  %7.1f ms median of %zu\n", median(fills),
                fills.size());
    std::printf("the field takes focus (the lists read for the search) %7.1f ms\n", indexing);
    std::printf("goal: each keystroke to the list shown at most %.0f ms (median)\n", kGoalMs);
    report("one letter", one, QString(firsts[(kRounds - 1) % firsts.size()]));
    std::printf("  (%d rows shown, groups included)\n", oneRows);
    report("a second letter", two, pairs[(kRounds - 1) % pairs.size()]);
    std::printf("  (%d rows shown)\n", twoRows);
    report("the last letter of a whole name", whole, names[kRounds - 1]);
    std::printf("  (%d rows shown)\n", wholeRows);
    report("Escape: the whole list again", cleared, QStringLiteral("Escape"));
    viewer.stop();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunViewerBenchmark(argc, argv, "bench_find", run);
}

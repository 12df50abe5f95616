/*
 * Checks recording from two sides. The text functions of the chain are called directly, with a
 * path turned into a chain, rewritten for libvlc and read back. The recorder itself runs as a
 * child process with an address from the local server and a chain that names the output file, and
 * is judged by its exit code, its error output and the file left behind. Exit code 0 stands for a
 * stream that ended or was stopped, 1 for a recording that failed and 2 for wrong arguments. The
 * server and the temporary folder are shared by the whole class, so initTestCase has to bring both
 * up first.
 */
#include "MediaProbe.h"
#include "RecorderChain.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

namespace {

const QString kRecorder = QStringLiteral(ORVANTA_PROGRAM_DIR "/Plugins/vlc");

// QProcess hands the arguments over without a shell, so quotes, blanks and backslashes in the path
// reach the recorder as RecordingChain wrote them.
void StartRecorder(QProcess& recorder, const QString& address, const QString& path) {
    recorder.start(kRecorder, {address, QStringLiteral("--sout=") + RecordingChain(path)});
}

} // namespace

// The recorder program, Plugins/vlc, against the local stream server, and the chain text
// that the viewer hands it.
class TestRecorder : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};
    // Shared by the tests that write files, which keep apart by using different subfolders; it is
    // deleted with the test object.
    QTemporaryDir m_folder;

    // Creates the folder but not what the name adds to it: a name with a slash in it points into a
    // subfolder that does not exist, which the "no such folder" row relies on.
    QString pathIn(const QString& folder, const QString& name) const {
        QDir(m_folder.path()).mkpath(folder);
        return m_folder.filePath(folder + u'/' + name);
    }

private slots:
    // When a check here fails, Qt Test runs none of the test functions, so a recorder that was not
    // built is reported once and not as a failure of each recording.
    void initTestCase() {
        QVERIFY(m_server.start());
        QVERIFY(m_folder.isValid());
        QVERIFY2(QFileInfo(kRecorder).isExecutable(), qPrintable(kRecorder));
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty());
    }

    void viewerChain() {
        QCOMPARE(RecordingChain("/home/a/show.asf"),
                 "#duplicate{dst=std{access=file,mux=asf,url='/home/a/show.asf'},dst=nodisplay}");
    }

    // Whatever the path holds, the recorder finds it again, in the chain as the viewer
    // writes it and in the chain as libvlc gets it.
    void pathsSurviveTheChain_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/home/a/show.asf";
        QTest::newRow("spaces and quotes") << "/home/a/it's \"the\" show.asf";
        QTest::newRow("backslashes") << "/home/a/b\\\\s\\/x\\";
        QTest::newRow("braces and commas") << "/home/a/x}y{, z},{.asf";
        QTest::newRow("chain words") << "/home/a/url=x,dst=nodisplay},dst=y:std{.asf";
        QTest::newRow("ends in a quote") << "/home/a/show'";
        QTest::newRow("outer spaces") << "  /home/a/show.asf ";
    }
    void pathsSurviveTheChain() {
        QFETCH(QString, path);
        QVERIFY(CanRecordTo(path));
        // Reads the path from the viewer's form, where it follows url=, and then from the libvlc
        // form, where it follows dst=.
        QCOMPARE(RecordingPath(RecordingChain(path)), path);
        QCOMPARE(RecordingPath(LibvlcChain(RecordingChain(path))), path);
    }

    void libvlcChain_data() {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("expected");
        QTest::newRow("viewer chain")
            << RecordingChain("/r/a.asf") << "#std{access=file,mux=asf,dst='/r/a.asf'}";
        // The url= and the brace inside the quoted path are plain text: only the option's own name
        // becomes dst, and only the outer nodisplay goes.
        QTest::newRow("url= inside the path")
            << RecordingChain("/r/url='x',dst=nodisplay}.asf")
            << "#std{access=file,mux=asf,dst='/r/url=\\'x\\',dst=nodisplay}.asf'}";
        QTest::newRow("escapes lose the duplicate's level")
            << RecordingChain("/r/it's \\") << "#std{access=file,mux=asf,dst='/r/it\\'s \\\\'}";
        QTest::newRow("std alone") << "#std{access=file,mux=asf,url='/r/a.asf'}"
                                   << "#std{access=file,mux=asf,dst='/r/a.asf'}";
        QTest::newRow("dst stays") << "#std{access=file,mux=asf,dst='/r/a.asf'}"
                                   << "#std{access=file,mux=asf,dst='/r/a.asf'}";
        // Only the url of std is renamed; the one given to transcode keeps its name.
        QTest::newRow("url of another module")
            << "#transcode{acodec=mp3,url=x}:std{mux=asf,url='/r/a'}"
            << "#transcode{acodec=mp3,url=x}:std{mux=asf,dst='/r/a'}";
        // The nodisplay branch is dropped here too, but two outputs remain, so the duplicate
        // around them has to stay.
        QTest::newRow("two outputs stay duplicated")
            << "#duplicate{dst=std{mux=asf,url='/r/a'},dst=std{mux=ts,url='/r/b'},dst=nodisplay}"
            << "#duplicate{dst=std{mux=asf,dst='/r/a'},dst=std{mux=ts,dst='/r/b'}}";
        // Unlike nodisplay, display is a real second branch, so the duplicate is kept although it
        // holds a single std.
        QTest::newRow("display stays") << "#duplicate{dst=std{url='/r/a'},dst=display}"
                                       << "#duplicate{dst=std{dst='/r/a'},dst=display}";
        // A chain that does not parse to its end comes back unchanged, even the url that would
        // otherwise be renamed.
        QTest::newRow("open quote") << "#std{url='/r/a}"
                                    << "#std{url='/r/a}";
        // The one closing brace belongs to std, which leaves duplicate open.
        QTest::newRow("open brace") << "#duplicate{dst=std{url=a}"
                                    << "#duplicate{dst=std{url=a}";
        // A line break is no blank: the '#' after it is part of the name, and stays so.
        QTest::newRow("line breaks around a #") << "\n#c#\nc\n"
                                                << "\n#c#\nc\n";
    }
    void libvlcChain() {
        QFETCH(QString, chain);
        QFETCH(QString, expected);
        QCOMPARE(LibvlcChain(chain), expected);
    }

    void canRecordTo_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("file") << "/r/a.asf" << true;
        QTest::newRow("relative") << "a.asf" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("standard output") << "-" << false;
        // A C string ends at the first NUL, so such a path would name /r/a instead of the file
        // asked for.
        QTest::newRow("NUL") << QStringLiteral("/r/a") + QChar(u'\0') + "b.asf" << false;
    }
    void canRecordTo() {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(CanRecordTo(path), expected);
    }

    // The live stream recorded for about three seconds, then stopped as the viewer stops it.
    void recordsUntilStopped_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("plain") << "plain"
                               << "show.asf"
                               << "" << int(SIGTERM);
        QTest::newRow("awkward path") << "it's a {dir}, b\\s é"
                                      << "x}y \"q\" %d ,url=.asf"
                                      << "" << int(SIGTERM);
        // The query is appended as it stands, so the recorder gets the blank unencoded.
        QTest::newRow("space in the address") << "space"
                                              << "show.asf"
                                              << "?name=a b" << int(SIGTERM);
        QTest::newRow("interrupt") << "interrupt"
                                   << "show.asf"
                                   << "" << int(SIGINT);
    }
    void recordsUntilStopped() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(int, stopSignal);
        const QString path = pathIn(folder, name);
        QProcess recorder;
        StartRecorder(recorder, m_server.liveUrl() + query, path);
        QVERIFY(recorder.waitForStarted());
        // Still running after three seconds is the expected result; if the recorder ended early,
        // its own error output becomes the failure message.
        QVERIFY2(!recorder.waitForFinished(3000), recorder.readAllStandardError().constData());
        ::kill(pid_t(recorder.processId()), stopSignal);
        QVERIFY(recorder.waitForFinished(20000));
        // A process that dies of the signal is reported as CrashExit, so this holds only if the
        // recorder handles the signal and ends by itself.
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QCOMPARE(recorder.exitCode(), 0);

        const Probed probed = Probe(path);
        QCOMPARE(probed.format, "asf");
        QCOMPARE(probed.audioStreams, 1);
        // The three seconds include starting up and opening the stream, hence the low bound of
        // 1.5.
        QVERIFY2(probed.duration >= 1.5 && probed.duration <= 6,
                 qPrintable(QString::number(probed.duration)));
        QVERIFY(DecodesCleanly(path));
    }

    // A stream that ends by itself: the whole of it is in the file and the recorder ends.
    void recordsAFiniteStreamToItsEnd() {
        const QString path = pathIn("finite", "good.asf");
        QProcess recorder;
        StartRecorder(recorder, m_server.goodMp3Url(), path);
        // No signal is sent: the end of the stream alone has to end the process.
        QVERIFY(recorder.waitForFinished(20000));
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QCOMPARE(recorder.exitCode(), 0);
        const Probed probed = Probe(path);
        QCOMPARE(probed.format, "asf");
        // tone.mp3 lasts 6 s.
        QVERIFY2(probed.duration >= 5.5 && probed.duration <= 6.5,
                 qPrintable(QString::number(probed.duration)));
    }

    // The recorder gives up by itself with exit code 1, says why in one line and leaves no
    // file behind.
    void failsByItself_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::newRow("no such folder")
            << m_server.liveUrl() << pathIn("missing", "no such folder/show.asf");
        QTest::newRow("not found") << m_server.missingUrl() << pathIn("notfound", "show.asf");
        QTest::newRow("refused") << m_server.refusedUrl() << pathIn("refused", "show.asf");
        QTest::newRow("never answers") << m_server.silentUrl() << pathIn("silent", "show.asf");
    }
    void failsByItself() {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QProcess recorder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Added to a copy of the test's environment, because setProcessEnvironment replaces the
        // whole of it, and set before the start, when the child receives it.
        environment.insert("ORVANTA_RECORDER_OPENING_SECONDS", "2");
        recorder.setProcessEnvironment(environment);
        StartRecorder(recorder, address, path);
        QVERIFY(recorder.waitForFinished(20000));
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QCOMPARE(recorder.exitCode(), 1);
        // Trimming removes the final line break, so one found below means a second line.
        const QByteArray message = recorder.readAllStandardError().trimmed();
        QVERIFY(!message.isEmpty());
        QVERIFY2(!message.contains('\n'), message.constData());
        QVERIFY(!QFile::exists(path));
    }

    // A write that fails ends the recording at once, with exit code 1 and one line that says
    // so, not at the next stop. On a full file system the file keeps what was written, and
    // its header claims no more than that.
    void endsWhenWritesFail_data() {
        QTest::addColumn<bool>("fullFileSystem");
        QTest::newRow("device that is always full") << false;
        QTest::newRow("file system that fills up") << true;
    }
    void endsWhenWritesFail() {
        QFETCH(bool, fullFileSystem);
        const QString file = pathIn("full", "show.asf");
        const QString folder = QFileInfo(file).path();
        bool mounted = false;
        // Set up before the mount so that a check that returns early still unmounts. The recorder
        // is declared later and therefore destroyed first, which kills it if it still runs and
        // holds a file open there.
        auto unmount = qScopeGuard([&] {
            if (mounted)
                QProcess::execute("umount", {folder});
        });
        if (fullFileSystem) {
            // A few seconds of the live stream fill it.
            mounted =
                QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}) == 0;
            // Skips this row only; the row with the device needs no mount.
            if (!mounted)
                QSKIP("mounting a small tmpfs needs root here");
        }
        // On Linux, /dev/full fails every write with "no space left".
        const QString path = fullFileSystem ? file : QStringLiteral("/dev/full");
        QProcess recorder;
        StartRecorder(recorder, m_server.liveUrl(), path);
        QVERIFY(recorder.waitForFinished(20000));
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QCOMPARE(recorder.exitCode(), 1);
        const QByteArray message = recorder.readAllStandardError().trimmed();
        QVERIFY2(!message.contains('\n'), message.constData());
        QVERIFY2(message.contains(path.toLocal8Bit()), message.constData());
        // libvlc's own words, always in English.
        QVERIFY2(message.contains("No space left on device"), message.constData());
        // The device keeps nothing that could be probed.
        if (!fullFileSystem)
            return;

        const Probed probed = Probe(path);
        QCOMPARE(probed.format, "asf");
        QCOMPARE(probed.audioStreams, 1);
        const double held = SoundHeld(path);
        QVERIFY2(held >= 1, qPrintable(QString::number(held)));
        // Compares the length the header claims with the sound really there: 4.0 s against 3.7 s
        // passes, 4.0 s against 3.0 s does not.
        QVERIFY2(
            qAbs(probed.duration - held) <= 0.5,
            qPrintable(QStringLiteral("header %1 s, sound %2 s").arg(probed.duration).arg(held)));
        QVERIFY(DecodesCleanly(path));
    }

    // Stopped before the stream has sent anything: nothing to keep.
    void stoppedWhileOpeningLeavesNoFile() {
        const QString path = pathIn("early", "show.asf");
        QProcess recorder;
        StartRecorder(recorder, m_server.silentUrl(), path);
        QVERIFY(recorder.waitForStarted());
        QVERIFY(!recorder.waitForFinished(1000));
        recorder.terminate();
        QVERIFY(recorder.waitForFinished(20000));
        // A stop during opening counts as a normal end, unlike an opening that fails by itself,
        // which gives 1.
        QCOMPARE(recorder.exitCode(), 0);
        QVERIFY(!QFile::exists(path));
    }

    void refusesWrongArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("no chain") << QStringList{m_server.liveUrl()};
        // Building this row also creates the args folder, whose emptiness is checked after each
        // run.
        QTest::newRow("no address") << QStringList{"--sout=" + RecordingChain(pathIn("args", "a"))};
        QTest::newRow("unknown option") << QStringList{
            m_server.liveUrl(), "--sout=" + RecordingChain(pathIn("args", "b")), "--fullscreen"};
    }
    void refusesWrongArguments() {
        QFETCH(QStringList, arguments);
        QProcess recorder;
        recorder.start(kRecorder, arguments);
        QVERIFY(recorder.waitForFinished(20000));
        QCOMPARE(recorder.exitCode(), 2);
        QVERIFY(!recorder.readAllStandardError().isEmpty());
        // Arguments must be refused before the output is opened, or a file named a or b would be
        // here.
        QVERIFY(QDir(m_folder.filePath("args")).isEmpty());
    }
};

ORVANTA_TEST_MAIN(TestRecorder)
#include "test_recorder.moc"

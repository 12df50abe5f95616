// The installed programs: the tree the install step makes, started from the
// path as each user would, with a home of their own.
#include "ChannelFixture.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "WorkingCopy.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

namespace {

// Every entry under `root`: a file by its hash, a link by its target.
QMap<QString, QByteArray> Fingerprint(const QString& root) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = entry.filePath().mid(root.size());
        if (entry.isSymLink())
            entries[name] = "-> " + QFile::encodeName(entry.symLinkTarget());
        else if (entry.isDir())
            entries[name] = "folder";
        else
            entries[name] = QCryptographicHash::hash(ReadWholeFile(entry.filePath()),
                                                     QCryptographicHash::Sha256);
    }
    return entries;
}

struct Run {
    int code;
    QString out;
    QString err;
};

// One user of the installed programs: a home of their own and nothing else
// of the person running the tests.
class User {
public:
    QString home() const { return m_home.path(); }
    QString dataFolder() const { return home() + "/.local/share/Orvanta/"; }
    QString datPath() const { return dataFolder() + "Orvanta.dat"; }
    QString tempFolder() const { return home() + QString("/tmp/orvanta-%1/").arg(getuid()); }

    void start(QProcess& process, const QString& program, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "DISPLAY"})
            env.remove(name);
        env.insert("HOME", home());
        QDir().mkpath(home() + "/tmp");
        env.insert("TMPDIR", home() + "/tmp");
        env.insert("ORVANTA_UNATTENDED", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(program, arguments);
    }
    Run run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        start(process, program, arguments);
        if (!process.waitForFinished(60000))
            qFatal("%s did not end", qPrintable(program));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private:
    QTemporaryDir m_home;
};

QStringList StationNames(const QString& datPath) {
    return QueryEncipheredDatabase(datPath, "select s_name from stations order by s_name");
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_stage;
    QMap<QString, QByteArray> m_installed;
    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};
    QTemporaryDir m_lists;

    QString root() const { return m_stage.path() + "/usr"; }
    QString bin(const QString& program) const { return root() + "/bin/" + program; }
    QString programFolder() const { return root() + "/lib/orvanta/"; }

    // A playlist of a good and a missing address on the local server.
    QString playlist() {
        const QString path = m_lists.filePath("local.m3u");
        WriteWholeFile(path, "#EXTM3U\n#EXTINF:-1,Good Local\n" + m_server.goodMp3Url().toUtf8() +
                                 "\n#EXTINF:-1,Missing Local\n" + m_server.missingUrl().toUtf8() +
                                 "\n");
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", m_stage.path());
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(ORVANTA_CMAKE_COMMAND, {"--install", ORVANTA_BUILD_DIR, "--prefix", "/usr"});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        m_installed = Fingerprint(m_stage.path());
    }

    // Nothing a user did may have changed the installed tree.
    void cleanup() { QCOMPARE(Fingerprint(m_stage.path()), m_installed); }

    // One program folder with all the programs find beside themselves, the
    // two programs on the path, no link back into the build, and desktop
    // files the desktop's own tools accept.
    void theTreeIsComplete() {
        for (const QString file :
             {"orvanta", "sweeper", "prober", "Plugins/vlc", "Orvanta.dat", "Data.gif",
              "welcome.htm", "updates.htm", "links.htm", "installed"})
            QVERIFY2(QFileInfo(programFolder() + file).isFile(), qPrintable(file));
        for (const QString program : {"orvanta", "sweeper"})
            QCOMPARE(QFileInfo(bin(program)).canonicalFilePath(),
                     QFileInfo(programFolder() + program).canonicalFilePath());
        for (const QString program : {"orvanta", "sweeper", "prober", "Plugins/vlc"}) {
            QProcess readelf;
            readelf.start("readelf", {"-d", programFolder() + program});
            QVERIFY(readelf.waitForFinished(30000));
            const QByteArray dynamic = readelf.readAllStandardOutput();
            QVERIFY(dynamic.contains("NEEDED"));
            QVERIFY2(!dynamic.contains("RPATH") && !dynamic.contains("RUNPATH"),
                     qPrintable(program));
        }
        const QStringList checks[] = {
            {"desktop-file-validate", root() + "/share/applications/org.orvanta.Orvanta.desktop"},
            {"appstreamcli", "validate", "--no-net",
             root() + "/share/metainfo/org.orvanta.Orvanta.metainfo.xml"},
        };
        for (const QStringList& check : checks) {
            QProcess validate;
            validate.setProcessChannelMode(QProcess::MergedChannels);
            validate.start(check.first(), check.mid(1));
            QVERIFY2(validate.waitForFinished(30000), qPrintable(check.first() + " is missing"));
            QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
        }
        QVERIFY(QFileInfo(root() + "/share/icons/hicolor/scalable/apps/orvanta.svg").isFile());
    }

    // Each program on the path has its manual page, packed as Debian wants,
    // which man renders without a warning and which names its options.
    void theManualPagesRender_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("orvanta") << "orvanta"
                                 << QStringList{"--import", "--export", "EXIT STATUS",
                                                "XDG_DATA_HOME"};
        QTest::newRow("sweeper") << "sweeper"
                                 << QStringList{"--scan", "EXIT STATUS", "no network connection"};
    }
    void theManualPagesRender() {
        QFETCH(QString, page);
        QFETCH(QStringList, named);
        const QString file = root() + "/share/man/man1/" + page + ".1.gz";
        QVERIFY(ReadWholeFile(file).startsWith("\x1f\x8b"));
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MANWIDTH", "80");
        environment.insert("MAN_KEEP_STDERR", "1");
        environment.insert("LC_ALL", "C.UTF-8");
        man.setProcessEnvironment(environment);
        man.start("man", {"--warnings", "-l", file});
        QVERIFY2(man.waitForFinished(30000), "man is missing");
        const QString out = QString::fromUtf8(man.readAllStandardOutput());
        QCOMPARE(man.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
        // Hyphens the page writes as minus signs come out as they are typed.
        const QString plain = QString(out).replace(QChar(0x2010), '-').replace(QChar(0x2212), '-');
        for (const QString& text : named)
            QVERIFY2(plain.contains(text), qPrintable(page + ": " + text));
    }

    // The licence travels with the programs: a machine-readable copyright
    // file and a packed changelog where Debian looks, and the same licence
    // in the metadata the software centres show.
    void theLicenceIsInstalled() {
        const QString doc = root() + "/share/doc/orvanta/";
        const QByteArray copyright = ReadWholeFile(doc + "copyright");
        QVERIFY(copyright.startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        QVERIFY(copyright.contains("\nFiles: *\nCopyright: "));
        QVERIFY(copyright.contains("\nLicense: GPL-3+\n"));
        QVERIFY(copyright.contains("\"/usr/share/common-licenses/GPL-3\""));
        QVERIFY(ReadWholeFile(doc + "changelog.gz").startsWith("\x1f\x8b"));
        QVERIFY(ReadWholeFile(root() + "/share/metainfo/org.orvanta.Orvanta.metainfo.xml")
                    .contains("<project_license>GPL-3.0-or-later</project_license>"));
    }

    // The first start copies the shipped database into the user's home; a
    // change goes there, the window's settings too, and the next start sees it.
    void aUsersChangesStayInTheirHome() {
        User user;
        const Run import = user.run(bin("orvanta"), {"--import", playlist()});
        QVERIFY2(import.code == 0, qPrintable(import.err));
        QVERIFY(StationNames(user.datPath()).contains("Good Local"));

        QProcess viewer;
        user.start(viewer, bin("orvanta"), {});
        const QString workingCopy = WorkingCopy(user.datPath(), user.tempFolder()).path();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(workingCopy), 20000);
        ::kill(static_cast<pid_t>(viewer.processId()), SIGTERM);
        QVERIFY(viewer.waitForFinished(30000));
        QCOMPARE(viewer.exitCode(), 0);
        QVERIFY(QFileInfo(user.dataFolder() + "Orvanta.ini").isFile());
        QVERIFY(QFileInfo(user.dataFolder() + "settings.ini").isFile());

        const QString exported = m_lists.filePath("again.m3u8");
        const Run again = user.run(bin("orvanta"), {"--export", exported});
        QVERIFY2(again.code == 0, qPrintable(again.err));
        QVERIFY(ReadWholeFile(exported).contains(m_server.goodMp3Url().toUtf8()));
    }

    // Each home keeps its own channels.
    void twoUsersKeepSeparateData() {
        User first;
        User second;
        QCOMPARE(first.run(bin("orvanta"), {"--import", playlist()}).code, 0);
        const QString exported = m_lists.filePath("second.m3u8");
        QCOMPARE(second.run(bin("orvanta"), {"--export", exported}).code, 0);
        QVERIFY(!ReadWholeFile(exported).contains(m_server.goodMp3Url().toUtf8()));
        QCOMPARE(ReadWholeFile(second.datPath()), ReadWholeFile(programFolder() + "Orvanta.dat"));
        QVERIFY(StationNames(first.datPath()).contains("Good Local"));
    }

    // The installed scanner finds the database the viewer changed and probes
    // it with the installed probe. The user's database holds local addresses
    // only: the shipped channels are on the internet.
    void theInstalledScannerScansTheUsersDatabase() {
        User user;
        QDir().mkpath(user.dataFolder());
        MakeEncipheredDatabase(user.datPath(),
                               {"Refused Local;;News;;" + m_server.refusedUrl() + ";;France"});
        QCOMPARE(user.run(bin("orvanta"), {"--import", playlist()}).code, 0);
        const Run scan = user.run(bin("sweeper"), {"--scan"});
        QVERIFY2(scan.code == 0, qPrintable(scan.err));
        QVERIFY2(scan.out.contains("3 addresses: 1 live, 2 dead"), qPrintable(scan.out));
        QCOMPARE(ReadStationMarks(user.datPath()),
                 (QMap<QString, QString>{
                     {"Good Local", "0"}, {"Missing Local", "1"}, {"Refused Local", "1"}}));
    }

    // A damaged database of the user's own is reported by the program that
    // meets it and kept, never replaced by the shipped one.
    void aDamagedUserDatabaseIsReportedAndKept_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("viewer's import") << "orvanta" << QStringList{"--import", playlist()};
        QTest::newRow("unattended scan") << "sweeper" << QStringList{"--scan"};
    }
    void aDamagedUserDatabaseIsReportedAndKept() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        User user;
        QDir().mkpath(user.dataFolder());
        const QByteArray damaged(4096, 'x');
        WriteWholeFile(user.datPath(), damaged);
        const Run run = user.run(bin(program), arguments);
        QVERIFY(run.code != 0);
        QVERIFY2(run.err.contains(user.datPath() + "\" cannot be read"), qPrintable(run.err));
        QCOMPARE(ReadWholeFile(user.datPath()), damaged);
    }
};

ORVANTA_TEST_MAIN(TestInstall)
#include "test_install.moc"

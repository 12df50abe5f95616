/*
 * Tests the layer between the program and its desktop: colours, message boxes, the web opener,
 * station addresses, INI files, atomic writes, data and temporary folders, locks and child
 * processes. The tests work on real widgets, files and processes and judge by what is left on
 * disk, on screen or in a callback. A slot with a `_data` partner runs once per row of that table.
 * Slots share only `m_dir`, where they use different file names, and the process environment,
 * which is global. Calls that block in an event loop, such as a modal box, need their timers armed
 * beforehand, because nothing after the call runs until the box closes.
 */
#include "ChannelFixture.h"
#include "ChannelLine.h"
#include "Contrast.h"
#include "Dialogs.h"
#include "FileError.h"
#include "IniFile.h"
#include "Paths.h"
#include "PerUserStore.h"
#include "ProcessRunner.h"
#include "SafeFile.h"
#include "Shell.h"
#include "StationAddress.h"
#include "TempFolder.h"
#include "TestMain.h"
#include "TextLines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class TestPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // WCAG 2's own figures: black on white, a colour on itself, and the grey
    // that just passes on white.
    void contrastIsWcagsRatio() {
        // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black and
        // white give 1.05 / 0.05 = 21, the largest possible, and a colour on itself gives 1, the
        // smallest.
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(QColor(14, 69, 110), QColor(14, 69, 110)), 1.0);
        // Grey 0x76 has a luminance of about 0.181, so white on it gives 1.05 / 0.231 = 4.54. The
        // tolerance is there because this figure is rounded.
        QVERIFY(qAbs(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
        // Swapping text and ground must not change the result: the lighter of the two goes on top
        // of the fraction, whichever argument it came in.
        QCOMPARE(ContrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)),
                 ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white));
    }

    // A colour that reads stays; one that does not moves as little as it
    // must, away from its ground; a palette's texts and selection all read.
    void unreadableColoursMoveUntilTheyRead() {
        // Each pair is text, then ground, and each starts out too faint: red on white is about
        // 4.0, black on the dark blue about 2.1. The last pair is the tight one: the two greys
        // start at about 1.15, and even pure white reaches only 4.54 on that ground. Add only
        // pairs that have to move, since an already readable colour would come back unchanged and
        // fail the second check below.
        const std::pair<QColor, QColor> pairs[] = {{Qt::red, Qt::white},
                                                   {QColor(190, 190, 190), Qt::white},
                                                   {Qt::black, QColor(14, 69, 110)},
                                                   {QColor(48, 140, 198), Qt::white},
                                                   {QColor(128, 128, 128), QColor(118, 118, 118)}};
        for (const auto& [colour, ground] : pairs) {
            const QColor readable = ReadableAgainst(colour, ground);
            // This is the lower bound: the returned colour has to read. The check after it is the
            // upper bound.
            QVERIFY2(ContrastRatio(readable, ground) >= kReadableContrast,
                     qPrintable(colour.name()));
            // Nine tenths of the way would not do.
            const QColor shortOf =
                QColor::fromRgbF(colour.redF() + (readable.redF() - colour.redF()) * 0.9f,
                                 colour.greenF() + (readable.greenF() - colour.greenF()) * 0.9f,
                                 colour.blueF() + (readable.blueF() - colour.blueF()) * 0.9f);
            // A colour stopped at 90% of the move must still be too faint, which shows that the
            // full move was hardly longer than needed. Going straight to black or white would pass
            // the first check but fail here for a pair such as red on white.
            QVERIFY2(ContrastRatio(shortOf, ground) < kReadableContrast, qPrintable(colour.name()));
        }
        // White on this blue is already about 10, so it must come back exactly as it went in. It
        // stands outside the loop because with no movement the nine-tenths colour equals the
        // original and would read.
        QCOMPARE(ReadableAgainst(Qt::white, QColor(14, 69, 110)), QColor(Qt::white));

        QPalette palette(QColor(239, 239, 239)); // grey, as Qt's styles start
        // Only the disabled group gets this pale text, about 1.86 against white, so a repair that
        // looked at the active group alone would be caught in the loop below.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
        palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        const QPalette readable = ReadablePalette(palette);
        // Groups hold their own colours, so the four text and ground pairs are checked in each of
        // the three groups, twelve checks in total.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const auto& [text, ground] :
                 {std::pair{QPalette::WindowText, QPalette::Window},
                  std::pair{QPalette::Text, QPalette::Base},
                  std::pair{QPalette::ButtonText, QPalette::Button},
                  std::pair{QPalette::HighlightedText, QPalette::Highlight}})
                QVERIFY(ContrastRatio(readable.color(group, text), readable.color(group, ground)) >=
                        kReadableContrast);
        }
        // White on the starting highlight is only about 3.7, which the fourth pair above shows to
        // be too little. As the text is still white here while the loop found the pair readable,
        // it was the highlight that moved, not the text.
        QCOMPARE(readable.color(QPalette::HighlightedText), QColor(Qt::white));
    }

    // A box raised by a timer while the program's window hides in the tray
    // has no visible window under it; closing it must not end the program.
    void aBoxClosedWhileTheWindowIsHiddenLeavesTheProgramRunning() {
        // Shown and then hidden, the window exists but is not visible, so the box is the last
        // visible window when it closes. That is the case in which Qt by default ends the
        // application.
        QWidget window;
        window.show();
        window.hide();
        WidgetDialogs dialogs; // a real box
        bool boxShown = false, ranAfterTheBox = false;
        // The three timers run in order of their delay, not of their place here: at 0 ms the box
        // opens, at 300 ms it is accepted from inside its own event loop, and at 1500 ms the
        // program is asked to quit.
        QTimer::singleShot(300, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                boxShown = true;
                box->accept(); // OK pressed
            }
        });
        QTimer::singleShot(0, [&] { dialogs.message("Orvanta", "refused", Dialogs::Icon::None); });
        // If closing the box ended the program, `exec()` would return before this timer fires and
        // `ranAfterTheBox` would stay false. The timer also ends the loop when everything went
        // well.
        QTimer::singleShot(1500, [&] {
            ranAfterTheBox = true;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
        QVERIFY(boxShown);
        QVERIFY(ranAfterTheBox);
    }

    // A box names stations from outside: markup in a name shows as typed.
    void aBoxShowsMarkupAsText() {
        WidgetDialogs dialogs;
        const QString text = QStringLiteral("Delete <img src=\"/dev/zero\">Zero FM?");
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // The timer is armed first because `confirm` does not return until the box is answered.
        // The box has to be inspected while it is up, then rejected so that the call can return.
        QTimer::singleShot(300, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                format = box->textFormat();
                box->reject();
            }
        });
        dialogs.confirm("Orvanta", text, Dialogs::Icon::Question);
        // The text alone proves little, as `text()` returns the same string whatever the format.
        // With `Qt::AutoText` Qt would take this string for rich text and try to load the image,
        // so the format is checked as well.
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
    }

    // A question with Cancel, answered on a real box as a person does.
    void aQuestionCanBeCancelled_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer"); // 1 first, 0 second, -1 none
        QTest::newRow("Escape") << "escape" << -1;
        QTest::newRow("closed") << "close" << -1;
        QTest::newRow("Cancel") << "Cancel" << -1;
        QTest::newRow("first answer") << "First" << 1;
        QTest::newRow("second answer") << "Second" << 0;
    }
    // The `how` column is either one of two gestures, `escape` and `close`, or else the exact text
    // of the button to click. A misspelt button name clicks nothing and leaves the box open.
    void aQuestionCanBeCancelled() {
        QFETCH(QString, how);
        QFETCH(int, answer);
        WidgetDialogs dialogs;
        QTimer::singleShot(300, [how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (how == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == "close")
                box->close(); // the title bar's close, or Alt+F4
            else
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == how)
                        button->click();
        });
        const std::optional<bool> chosen =
            dialogs.chooseOrCancel("Import", "From where?", "First", "Second");
        // Three outcomes are folded into one number so they fit a table column: an empty optional
        // becomes -1, false becomes 0 and true becomes 1. Testing only `*chosen` could not tell a
        // cancelled question from the second answer.
        QCOMPARE(chosen ? int(*chosen) : -1, answer);
    }

    // The desktop's opener says whether a browser took the address.
    void aMissingBrowserIsReported_data() {
        QTest::addColumn<QString>("opener"); // the script standing in for xdg-open; empty: none
        QTest::addColumn<QString>("reason"); // empty: it opened
        QTest::newRow("opened") << "exit 0"
                                << "";
        QTest::newRow("no browser")
            << "echo 'xdg-open: no method available for opening' >&2; exit 3"
            << "no web browser could be started (xdg-open ended with code 3)";
        QTest::newRow("no opener") << ""
                                   << "the desktop's opener (xdg-open) cannot be started";
    }
    void aMissingBrowserIsReported() {
        QFETCH(QString, opener);
        QFETCH(QString, reason);
        QTemporaryDir bin;
        // With an empty `opener` no script is written, and the search path then leads to an empty
        // folder, which makes the opener missing.
        if (!opener.isEmpty()) {
            WriteWholeFile(bin.filePath("xdg-open"), ("#!/bin/sh\n" + opener + "\n").toUtf8());
            QFile::setPermissions(bin.filePath("xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // The path is replaced, not extended, so the machine's own opener can never be found and
        // no real browser starts. The script still runs, since it names its shell by full path and
        // uses only `echo` and `exit`, which the shell has built in.
        qputenv("PATH", bin.path().toUtf8());
        const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
        // An optional keeps "never called" apart from "called with an empty reason".
        std::optional<QString> failed;
        DesktopShell().openUrl("http://127.0.0.1:9/updates",
                               [&failed](const QString& why) { failed = why; });
        if (reason.isEmpty()) {
            // Success makes no call, so the only way to see it is to wait and find that no failure
            // arrived. A failure does make a call, so the other branch can poll and go on as soon
            // as it comes.
            QTest::qWait(1000); // time for the opener to end and be heard
            QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
        } else {
            QTRY_VERIFY(failed);
            // Only the beginning is compared, which leaves room for further detail after the
            // reason.
            QVERIFY2(failed->startsWith(reason), qPrintable(*failed));
        }
    }

    // The rows fix an order of precedence. Page markup beats any scheme, `mms` beats a RealMedia
    // extension, and `pnm` or `rtsp` is enough without an extension. An extension counts only at
    // the end of the path, before any query or fragment: `talk.ra?id=3#t` is RealMedia, while
    // `play?f=x.rm` and a folder called `a.rax` are not. Letter case does not matter.
    void addressKinds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        const int page = int(AddressKind::WebPage), real = int(AddressKind::RealMedia),
                  stream = int(AddressKind::Stream);
        // Hosts whose names hold a RealMedia extension, as shipped channels do.
        QTest::newRow("radiofrance") << "http://icecast.radiofrance.fr/fip-midfi.mp3" << stream;
        QTest::newRow("rai") << "http://icestreaming.rai.it/1.mp3" << stream;
        QTest::newRow("rte") << "http://icecast.rte.ie/radio1" << stream;
        QTest::newRow("folder a.rax") << "http://127.0.0.1/a.rax/stream" << stream;
        QTest::newRow("extension in the query") << "http://127.0.0.1/play?f=x.rm" << stream;
        QTest::newRow("plain mp3") << "http://127.0.0.1/live.mp3" << stream;
        QTest::newRow("rm") << "http://127.0.0.1/clip.rm" << real;
        QTest::newRow("RMVB in capitals") << "http://127.0.0.1/FILM.RMVB" << real;
        QTest::newRow("ram metafile") << "http://127.0.0.1/live.ram" << real;
        QTest::newRow("ra with query") << "http://127.0.0.1/talk.ra?id=3#t" << real;
        QTest::newRow("rpm") << "http://127.0.0.1/x.rpm" << real;
        QTest::newRow("rv") << "http://127.0.0.1/x.rv" << real;
        QTest::newRow("pnm") << "pnm://127.0.0.1/live" << real;
        QTest::newRow("rtsp") << "RTSP://127.0.0.1/encoder/live" << real;
        QTest::newRow("mms wins") << "mms://127.0.0.1/clip.rm" << stream;
        QTest::newRow("MMS in capitals") << "MMS://127.0.0.1/CLIP.RA" << stream;
        QTest::newRow("page") << "<HtMl><body>x.rm</body></html>" << page;
        QTest::newRow("page wins over mms") << "mms://x/<html>" << page;
    }
    void addressKinds() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(int(ClassifyAddress(text)), kind);
    }

    // Guards the shipped list against an entry that the classifier would take for a page or
    // RealMedia. The size check matters because an empty or unread list would pass the loop
    // without testing anything; lines without an address are skipped.
    void everyShippedChannelIsAStream() {
        const QStringList lines = ReadTextLines(ORVANTA_SOURCE_DIR "/data/channels.txt");
        QVERIFY(lines.size() > 50);
        for (const QString& line : lines) {
            const QString address = SplitChannelLine(line).address;
            if (!address.isEmpty())
                QVERIFY2(ClassifyAddress(address) == AddressKind::Stream, qPrintable(address));
        }
    }

    // Only ASCII letters are folded: `A.mp3` equals `a.MP3`, but the accented capital and its
    // small form stay different. The last line shows folding in the ordering too: by plain
    // character codes `B` (66) would come before `a` (97), whereas folded it comes after. A text
    // that is the beginning of another sorts first.
    void addressesCompareAsTheColumnDoes() {
        QCOMPARE(CompareAddresses("HTTP://Host/A.mp3", "http://host/a.MP3"), 0);
        QVERIFY(CompareAddresses("http://h/\u00c9.mp3", "http://h/\u00e9.mp3") != 0);
        QVERIFY(CompareAddresses("http://h/a", "http://h/ab") < 0);
        QVERIFY(CompareAddresses("http://h/B", "http://h/a") > 0);
    }

    // What a player or the probe may open: network streams, and a local
    // file only when it resolves to a regular file outside the system's
    // folders; never a text that a program would read as an option.
    void openableAddresses_data() {
        // `form` is the verdict on the text alone and `openable` the one that also looks at the
        // file. A missing file therefore has a good form but cannot be opened, and no row is
        // openable with a bad form.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("openable");
        const QString dir = m_dir.filePath("openable");
        QDir().mkpath(dir);
        WriteWholeFile(dir + "/tone.mp3", "ID3");
        WriteWholeFile(dir + "/a b.mp3", "ID3");
        QFile::link("/etc/shadow", dir + "/shadow.mp3");
        QFile::link("/dev/zero", dir + "/zero.mp3");
        QFile::link(dir + "/tone.mp3", dir + "/link.mp3");
        ::mkfifo(QFile::encodeName(dir + "/pipe.mp3").constData(), 0600);
        QTest::newRow("http") << "http://127.0.0.1/live.mp3" << true << true;
        QTest::newRow("scheme in capitals") << "MMS://127.0.0.1/live" << true << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blank") << "   " << false << false;
        QTest::newRow("standard input") << "-" << false << false;
        QTest::newRow("the server option") << "--serve" << false << false;
        QTest::newRow("an option after a blank") << " --verdict" << false << false;
        QTest::newRow("Qt's option") << "-stylesheet=x" << false << false;
        QTest::newRow("fd") << "fd://0" << false << false;
        QTest::newRow("av") << "av://lavfi:sine" << false << false;
        QTest::newRow("edl") << "edl://" + dir + "/tone.mp3,0,2" << false << false;
        QTest::newRow("a file") << dir + "/tone.mp3" << true << true;
        QTest::newRow("a file address") << "file://" + dir + "/tone.mp3" << true << true;
        QTest::newRow("percent-encoded") << "file://" + dir + "/a%20b.mp3" << true << true;
        QTest::newRow("a link to a file") << dir + "/link.mp3" << true << true;
        QTest::newRow("missing") << dir + "/missing.mp3" << true << false;
        QTest::newRow("a folder") << dir << true << false;
        // Opening a pipe that has no writer blocks, so the check has to learn the file's type
        // without an ordinary open; otherwise this row would hang, not fail.
        QTest::newRow("a pipe") << dir + "/pipe.mp3" << true << false;
        QTest::newRow("a device") << "/dev/zero" << true << false;
        QTest::newRow("a device's address") << "file:///dev/zero" << true << false;
        QTest::newRow("own input") << "/proc/self/fd/0" << true << false;
        QTest::newRow("the system's file") << "/etc/shadow" << true << false;
        QTest::newRow("its address") << "file:///etc/shadow" << true << false;
        // A host in a file address is refused by its form, even `localhost`, and even when the
        // path leads to a file that would be accepted without it, as the next row shows.
        QTest::newRow("with a host") << "file://localhost/etc/shadow" << false << false;
        QTest::newRow("a user's file with a host")
            << "file://localhost" + dir + "/tone.mp3" << false << false;
        QTest::newRow("a link to the system's file") << dir + "/shadow.mp3" << true << false;
        QTest::newRow("a link to a device") << dir + "/zero.mp3" << true << false;
        // Extra `..` steps at the root stay at the root, so seven of them reach it from any folder
        // up to seven levels deep. The path starts in an allowed folder, so only the resolved path
        // shows where it ends.
        QTest::newRow("dots into the system")
            << dir + "/../../../../../../../etc/shadow" << true << false;
    }
    void openableAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, form);
        QFETCH(bool, openable);
        QCOMPARE(IsOpenableAddressForm(address), form);
        QCOMPARE(IsOpenableAddress(address), openable);
    }

    // Blanks around key and value are dropped, as is the carriage return, so `VERSION = 7 ` reads
    // as 7. A line is split at its first equals sign, which leaves `a=b` as the value of `Name`.
    // The second `Version` shows that a key belongs to its section.
    void iniReadsWindowsStyleSections() {
        const QString path = m_dir.filePath("read.ini");
        WriteWholeFile(path, "; comment\r\n[general]\r\nVERSION = 7 \r\nName=a=b\r\n"
                             "[Other]\r\nVersion=9\r\n");
        const IniFile ini(path);
        QCOMPARE(ini.ReadInteger("General", "Version", 1), 7); // letter case ignored
        QCOMPARE(ini.ReadString("General", "name", "-"), "a=b");
        QCOMPARE(ini.ReadInteger("Other", "Version", 1), 9);
        QCOMPARE(ini.ReadString("Missing", "Version", "dflt"), "dflt");
    }

    // The defaults passed are 1 for the number and false for the flag. Text that is no number,
    // including `tRUE`, gives the number 1, while a real 0 gives 0, so zero is not mistaken for a
    // missing value. As a flag, 12 and `tRUE` are true and 0 is false.
    void iniNumbersAndBooleans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("number") << "12" << 12 << true;
        QTest::newRow("not a number") << "abc" << 1 << false;
        QTest::newRow("empty") << "" << 1 << false;
        QTest::newRow("True") << "tRUE" << 1 << true;
        QTest::newRow("False") << "False" << 1 << false;
        QTest::newRow("zero") << "0" << 0 << false;
    }
    void iniNumbersAndBooleans() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(bool, flag);
        const QString path = m_dir.filePath("values.ini");
        WriteWholeFile(path, ("[S]\nk=" + text + "\n").toUtf8());
        const IniFile ini(path);
        QCOMPARE(ini.ReadInteger("S", "k", 1), number);
        QCOMPARE(ini.ReadBool("S", "k", false), flag);
    }

    // An existing key is replaced in its place with the caller's spelling, so `Skin` becomes
    // `skin`, while the section header keeps its own. A new key goes after the section's last one,
    // ahead of the blank line, and a new section goes to the end after a blank line. Comments and
    // unrelated keys survive.
    void iniWriteKeepsTheRestOfTheFile() {
        const QString path = m_dir.filePath("settings.ini");
        WriteWholeFile(path, "[Skins]\nSkin=old.skn\nColour=blue\n\n[Other]\n; note\nKey=1\n");
        IniFile ini(path);
        ini.WriteString("skins", "skin", "");
        ini.WriteBool("Skins", "Active", true);
        ini.WriteInteger("General", "Version", 3);
        QCOMPARE(ReadWholeFile(path), QByteArray("[Skins]\nskin=\nColour=blue\nActive=1\n\n"
                                                 "[Other]\n; note\nKey=1\n\n"
                                                 "[General]\nVersion=3\n"));
        // A new object has to read the value from disk, so this does not depend on anything the
        // writer remembers.
        QCOMPARE(IniFile(path).ReadInteger("General", "Version", 1), 3);
    }

    void iniWriteCreatesTheFileOrSaysWhy() {
        const QString path = m_dir.filePath("new.ini");
        IniFile(path).WriteInteger("General", "Version", 1);
        QCOMPARE(ReadWholeFile(path), QByteArray("[General]\nVersion=1\n"));

        // The parent folders are missing and are not created by a write; the failure arrives as an
        // exception that names the full path.
        const QString unwritable = m_dir.filePath("no/folder/x.ini");
        try {
            IniFile(unwritable).WriteString("S", "k", "v");
            QFAIL("no error");
        } catch (const IniFileError& error) {
            QCOMPARE(QString(error.what()), "Unable to write to " + unwritable);
        }
    }

    // A pipe or an endless device in an INI file's place is neither waited
    // on nor read, and is not replaced by what little this run knows.
    void iniFileThatIsNoRegularFileReadsAsEmptyAndIsKept() {
        const QString pipe = m_dir.filePath("pipe.ini");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString endless = m_dir.filePath("zero.ini");
        QVERIFY(QFile::link("/dev/zero", endless));
        for (const QString& path : {pipe, endless}) {
            IniFile ini(path);
            // The default of 7 comes back because nothing was read. Reading the pipe would block
            // for want of a writer, and reading the device would never end.
            QCOMPARE(ini.ReadInteger("General", "Version", 7), 7);
            QVERIFY_THROWS_EXCEPTION(IniFileError, ini.WriteInteger("General", "Version", 1));
            // A write that put a new file in place by renaming would leave a regular file at this
            // path, so finding none shows that the pipe or link is still there.
            QVERIFY(!QFileInfo(path).isFile());
        }
    }

    // A write that does not fit leaves the previous file whole and no
    // temporary file behind, and says why in the system's words.
    void aWriteThatDoesNotFitLeavesThePreviousFile() {
        if (getuid() != 0)
            QSKIP("making a small file system needs root");
        QTemporaryDir small;
        QVERIFY(QProcess::execute("mount",
                                  {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small.path()}) == 0);
        // The guard is declared after `small` and so runs before its destructor: the file system
        // is unmounted first and its folder removed afterwards. It also runs when a check returns
        // early.
        const auto unmount = qScopeGuard([&small] {
            QProcess::execute("umount", {"-l", small.path()});
        });
        const QString path = small.filePath("Orvanta.dat");
        // This short text fits in the 64 KiB file system; the 256 KiB that follow are four times
        // its size and cannot.
        WriteFileAtomically(path, "the previous contents");
        try {
            WriteFileAtomically(path, QByteArray(256 * 1024, 'x'));
            QFAIL("no error");
        } catch (const FileError& error) {
            QCOMPARE(QString(error.what()),
                     "Cannot create file \"" + path + "\". No space left on device");
        }
        QCOMPARE(ReadWholeFile(path), QByteArray("the previous contents"));
        // The partly written temporary file must be gone too, or it would go on filling the disk
        // that had just run out of space.
        QCOMPARE(QDir(small.path()).entryList(QDir::Files), QStringList{"Orvanta.dat"});
    }

    // A created file appears whole; whatever is already at its name keeps
    // it out, and no temporary file is left either way.
    void aCreatedFileNeverReplacesWhatIsThere_data() {
        QTest::addColumn<QString>("there"); // nothing, file, dangling link, folder
        QTest::addColumn<bool>("created");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("a file, even a damaged one") << "file" << false;
        QTest::newRow("a dangling link") << "link" << false;
        QTest::newRow("a folder") << "folder" << false;
    }
    // The dangling link is the subtle case: an existence test that follows links reports nothing
    // there, although the name is taken. An occupied name is answered with false, not an
    // exception, and a file's contents stay as they were.
    void aCreatedFileNeverReplacesWhatIsThere() {
        QFETCH(QString, there);
        QFETCH(bool, created);
        QTemporaryDir folder;
        const QString path = folder.filePath("Orvanta.dat");
        if (there == "file")
            WriteWholeFile(path, "damaged");
        else if (there == "link")
            QVERIFY(QFile::link(folder.filePath("gone"), path));
        else if (there == "folder")
            QVERIFY(QDir().mkdir(path));
        QCOMPARE(CreateFileAtomically(path, "shipped"), created);
        if (created)
            QCOMPARE(ReadWholeFile(path), QByteArray("shipped"));
        if (there == "file")
            QCOMPARE(ReadWholeFile(path), QByteArray("damaged"));
        // `QDir::Hidden` brings up a leftover temporary file whose name starts with a dot, and
        // `QDir::System` is needed for Qt to list a dangling link at all; without it the link row
        // would find an empty folder.
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"Orvanta.dat"});
    }

    // Only the install step's marker moves the data into the user's home: a
    // source build keeps it, and its recordings, beside the programs.
    void dataLivesBesideASourceBuildAndInTheHomeWhenInstalled() {
        QTemporaryDir program;
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        const QString folder = program.path() + '/';
        QCOMPARE(DataFolder(folder), folder);
        QCOMPARE(DefaultRecordingFolder(folder), folder);

        // An empty file is enough: it is the marker's presence that counts, not its contents. The
        // same call on the same folder now gives a different answer, and it also creates the data
        // folder it names.
        WriteWholeFile(folder + kInstalledMarker, "");
        QCOMPARE(DataFolder(folder), data.path() + "/Orvanta/");
        QVERIFY(QFileInfo(data.path() + "/Orvanta").isDir());
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        QCOMPARE(DefaultRecordingFolder(folder), music + "/Orvanta/");
    }

    // A value never written reads as an empty string, and a second write replaces the first.
    // Reading through another object on the same path shows that the value reached the file, and
    // asking for `valid` that names ignore letter case.
    void perUserStoreKeepsValues() {
        PerUserStore store(m_dir.filePath("registry.ini"));
        QCOMPARE(store.ReadString(kOrvantaKey, "Valid"), QString());
        store.WriteString(kOrvantaKey, "Valid", "No");
        store.WriteString(kOrvantaKey, "Valid", "Yes");
        QCOMPARE(PerUserStore(store.filePath()).ReadString(kOrvantaKey, "valid"), "Yes");
        // The default store lies in the shared config folder.
        PerUserStore().WriteString(kOrvantaKey, "Valid", "No");
        QCOMPARE(PerUserStore().ReadString(kOrvantaKey, "Valid"), "No");
    }

    // A write waits while another holds the store, and goes ahead once it
    // lets go; a lock file left by a program that died holds nobody up.
    void perUserStoreWritesOneAtATime() {
        PerUserStore store(m_dir.filePath("locked.ini"));
        const QString lockPath = store.filePath() + ".lock";
        WriteWholeFile(lockPath, "12345\nprober\nhost\n"); // as a dead writer left it
        store.WriteString(kOrvantaKey, "Valid", "Before");

        // `flock` belongs to the open file, not to the process, so this descriptor shuts out the
        // store even though both are in one program. The lines already in the lock file mean
        // nothing: the write just above went through because nobody held the lock.
        const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDWR);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        std::unique_ptr<QThread> writer(
            QThread::create([&store] { store.WriteString(kOrvantaKey, "Valid", "After"); }));
        writer->start();
        // The writer is still waiting after 300 ms, and the read that follows returns the old
        // value at once, so readers are not held up by the lock. Closing the only descriptor then
        // releases it.
        QVERIFY(!writer->wait(300));
        QCOMPARE(store.ReadString(kOrvantaKey, "Valid"), "Before");
        ::close(held);
        QVERIFY(writer->wait(10000));
        QCOMPARE(store.ReadString(kOrvantaKey, "Valid"), "After");
    }

    // The steps build on each other: the folder is created, loosened and tightened, then its name
    // is given in turn to a link, a file and another user's folder. Each has to be removed before
    // the next can take its place. `XDG_RUNTIME_DIR` is emptied first, which counts as unset and
    // makes `TMPDIR` decide; the name there carries the user's id because such a folder is usually
    // shared.
    void privateTempFolder() {
        QTemporaryDir base;
        qputenv("XDG_RUNTIME_DIR", "");
        qputenv("TMPDIR", QFile::encodeName(base.path()));
        const QString folder = PrivateTempFolder();
        QCOMPARE(folder, base.path() + QString("/orvanta-%1/").arg(getuid()));
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        QCOMPARE(PrivateTempFolder(), folder); // the same every run

        // A folder someone else prepared is refused: opened wide, it is tightened;
        // a symbolic link or a file is never used.
        chmod(QFile::encodeName(folder).constData(), 0777);
        PrivateTempFolder();
        stat(QFile::encodeName(folder).constData(), &info);
        QCOMPARE(info.st_mode & 0777, 0700u);

        QDir(folder).removeRecursively();
        // The final slash is cut off because the link itself has to take the name. It points to a
        // real folder owned by this user, so a check that followed links would accept it.
        QVERIFY(QFile::link(m_dir.path(), folder.chopped(1)));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PrivateTempFolder());
        QFile::remove(folder.chopped(1));
        WriteWholeFile(folder.chopped(1), "a file");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PrivateTempFolder());
        QFile::remove(folder.chopped(1));

        if (getuid() == 0) { // only root can hand a folder to another user
            QVERIFY(QDir().mkdir(folder));
            QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, PrivateTempFolder());
        }

        // A TMPDIR that does not exist is missing, not unsafe.
        qputenv("TMPDIR", QFile::encodeName(base.path() + "/gone"));
        try {
            PrivateTempFolder();
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString(error.what()).startsWith("Missing temporary folder"), error.what());
        }

        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(PrivateTempFolder(), runtime.path() + "/orvanta/");
    }

    void startProgramFromTheProgramFolder() {
        // A program of the program folder that leaves its arguments in a file.
        const QString script = ProgramFolder() + "args-to-file.sh";
        // The script writes each argument followed by a bar into the file named by the first one,
        // so a split or expanded argument would show up as an extra bar or a changed text.
        WriteWholeFile(script, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$1\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString out = m_dir.filePath("args out.txt");
        DesktopShell shell;
        // Arguments travel as a list: blanks, quotes and $ reach it untouched.
        QVERIFY(shell.startProgram("args-to-file.sh", {out, "a b", "it's \"$HOME\""}));
        // The program runs on its own after `startProgram` returns. The shell creates the output
        // file before `printf` fills it, so the size is awaited, not mere existence.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
        QCOMPARE(ReadWholeFile(out), (out + "|a b|it's \"$HOME\"|").toUtf8());
        QFile::remove(script);
        QVERIFY(!shell.startProgram("no-such-program", {}));
    }

    // Runs a program through the event loop and gives how it ended.
    static std::optional<ProcessResult> run(const QString& program, const QStringList& arguments,
                                            std::chrono::milliseconds limit) {
        // Although it stands among the slots, Qt Test does not run this as a test, since it takes
        // arguments. The result stays empty until the callback fills it, and an empty return means
        // that no end was reported within 30 seconds, whatever `limit` was.
        QObject context;
        std::optional<ProcessResult> result;
        RunProcess(program, arguments, limit, &context,
                   [&result](const ProcessResult& ended) { result = ended; });
        if (!QTest::qWaitFor([&result] { return result.has_value(); }, 30000))
            return std::nullopt;
        return result;
    }

    void runProcess() {
        // A non-zero exit code still counts as `Finished`; the caller has to look at the code
        // itself. The other two outcomes are for a program that outlived its limit, here 30
        // seconds of sleep against 300 ms, and for one that never started.
        const auto done = run("/bin/sh", {"-c", "exit 3"}, std::chrono::seconds(20));
        QVERIFY(done);
        QCOMPARE(done->outcome, ProcessResult::Outcome::Finished);
        QCOMPARE(done->exitCode, 3);

        const auto late = run("/bin/sleep", {"30"}, std::chrono::milliseconds(300));
        QVERIFY(late);
        QCOMPARE(late->outcome, ProcessResult::Outcome::TimedOut);

        const auto missing = run(m_dir.filePath("no-such-program"), {}, std::chrono::seconds(5));
        QVERIFY(missing);
        QCOMPARE(missing->outcome, ProcessResult::Outcome::FailedToStart);

        // The window's events keep flowing while the program runs: the call
        // returns at once, and the end is told later.
        bool ticked = false;
        bool ended = false;
        QObject context;
        // The tick is due at 50 ms and the program ends after about 300 ms, so it must have come
        // first if events were handled in between. A failed check inside the callback leaves only
        // the callback, so `ended` stays false and the wait below fails too.
        QTimer::singleShot(50, [&] { ticked = true; });
        RunProcess("/bin/sleep", {"0.3"}, std::chrono::seconds(20), &context,
                   [&](const ProcessResult&) {
                       QVERIFY(ticked);
                       ended = true;
                   });
        // Still false straight after the call, which shows that `RunProcess` did not wait for the
        // program or report its end from within the call.
        QVERIFY(!ended);
        QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    }
};

ORVANTA_TEST_MAIN(TestPlatform)
#include "test_platform.moc"

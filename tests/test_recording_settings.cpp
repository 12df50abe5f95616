/*
 * Checks how a recording gets its folder, file name, start moment and length, and how the two
 * settings windows keep those choices in an ini file. The first tests call the naming and format
 * functions directly, mostly with tables of inputs and expected results. The window tests build a
 * window on an ini path in a temporary folder, queue a script that plays the person at the dialog,
 * and then call Configure, which runs it. The outcome is read back from the file, the controls and
 * the values the window derives from them. A script must be queued before the Configure call that
 * uses it, and locale and dates are fixed so that expected texts do not depend on the machine.
 */
#include "ChannelFixture.h"
#include "FolderText.h"
#include "IniFile.h"
#include "LocaleFormats.h"
#include "RecordSchedule.h"
#include "RecordingFileName.h"
#include "RecordingStore.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "uRecordScheduler.h"
#include "uRecordSettings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeZone>

namespace {

// Passed wherever text depends on a locale, so that "4/1/2009" is read as 1 April and not 4
// January on every machine.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// Ends in a separator on purpose: the folder box must show it as "/opt/orvanta", while recording
// paths still need exactly one separator before the name.
const QString kProgramFolder = QStringLiteral("/opt/orvanta/");
// The month has one digit, so an "M" format that padded by mistake would show up as "03" in the
// expected names.
const QDate kDay(2008, 3, 22);

// Looks the control up by object name and type, at any depth in the window. A miss ends the test
// program with the name in the message, so callers can use the result without a null check.
template <typename Control> Control* find(QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Replaces the whole text in one step, as setText does, so textChanged handlers see the finished
// text and not single keys. Tests that care about key presses use QTest::keyClicks instead.
void type(QWidget& window, const char* name, const QString& text) {
    find<QLineEdit>(window, name)->setText(text);
}

QString text(QWidget& window, const char* name) {
    return find<QLineEdit>(window, name)->text();
}

// The non-blank lines of a file, sorted, so the order of writing does not matter.
QStringList storedLines(const QString& path) {
    // Trimming also drops a carriage return before the line feed, so both line endings compare
    // equal. Sorting loses which section a key belongs to, which is harmless only while a file has
    // a single section.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(ReadWholeFile(path)).split('\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    lines.sort();
    return lines;
}

// Puts an expected list in the order storedLines gives. It takes the list by value, so a braced
// list can be written in place at the call.
QStringList sorted(QStringList lines) {
    lines.sort();
    return lines;
}

// The settings, as a person leaves them before closing the window.
struct SettingsFolder {
    // Deletes the folder and its contents when destroyed. Tests declare the SettingsFolder before
    // the window that uses it, so the window is destroyed first. No ini file exists until write()
    // or the window creates one.
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath("Orvanta.ini"); }
    void write(const QByteArray& text) const { WriteWholeFile(iniPath(), text); }
};

// Builds a naming in which only the progressive way is on. sameFile has to be cleared because it
// wins over the other ways when set.
RecordingNaming progressiveNaming(const QString& pattern) {
    RecordingNaming naming;
    naming.sameFile = false;
    naming.progressive = true;
    naming.progressivePattern = pattern;
    return naming;
}

// Stands in for the disk where names must not depend on real files: each name asked about counts
// as free.
const FileExists kNoFiles = [](const QString&) { return false; };

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name without the suffix, which then runs once per row and
// fetches the columns by name and exact type.
class TestRecordingSettings : public QObject {
    Q_OBJECT

private slots:
    // ---- folder text and names

    void folderTextIsTidied_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tidy");
        QTest::newRow("plain") << "/srv/rec"
                               << "/srv/rec";
        QTest::newRow("outer spaces") << "  /srv/rec  "
                                      << "/srv/rec";
        QTest::newRow("trailing separator") << "/srv/rec/"
                                            << "/srv/rec";
        // One call removes a single separator, so the result can itself still be untidy. The
        // settings window reaches "/srv/rec" from such text only because it tidies again after
        // each change.
        QTest::newRow("only one separator goes") << "/srv/rec//"
                                                 << "/srv/rec/";
        QTest::newRow("quoted") << "\"/srv/my rec\""
                                << "/srv/my rec";
        // Fixes the order of the steps: the outer spaces must go before the quotes can be seen at
        // the ends, and the quotes before the separator is last.
        QTest::newRow("quoted, spaces, separator") << " \"/srv/rec/\" "
                                                   << "/srv/rec";
        // The two ends are handled independently, so a quote does not need a partner to be
        // removed.
        QTest::newRow("opening quote only") << "\"/srv/rec"
                                            << "/srv/rec";
        QTest::newRow("closing quote only") << "/srv/rec\""
                                            << "/srv/rec";
        QTest::newRow("inner quotes stay") << "/srv/\"a\"/b"
                                           << "/srv/\"a\"/b";
        // A backslash counts as a trailing separator whatever platform the test runs on.
        QTest::newRow("backslash") << "C:\\rec\\"
                                   << "C:\\rec";
        // The same character is both first and last here. It must be removed once, leaving an
        // empty text, and not be cut twice.
        QTest::newRow("lone quote") << "\""
                                    << "";
        // Removing this separator would leave an empty text, which the settings window takes to
        // mean the program folder. The root would then silently become another place.
        QTest::newRow("root stays itself") << "/"
                                           << "/";
        QTest::newRow("root with quotes") << "\"/\""
                                          << "/";
        QTest::newRow("blank") << "   "
                               << "";
    }
    void folderTextIsTidied() {
        QFETCH(QString, typed);
        QFETCH(QString, tidy);
        QCOMPARE(TidyFolderText(typed), tidy);
    }

    void zeroPad_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("padded");
        QTest::newRow("short") << "7" << 5 << "00007";
        QTest::newRow("exact") << "12345" << 5 << "12345";
        // The width is a minimum, not a limit. Cutting to five characters would turn 1000000 into
        // a text that a different number could also give.
        QTest::newRow("longer stays") << "1000000" << 5 << "1000000";
        QTest::newRow("empty") << "" << 3 << "000";
        QTest::newRow("no width") << "42" << 0 << "42";
    }
    void zeroPad() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, padded);
        QCOMPARE(ZeroPad(text, width), padded);
    }

    void firstCheckedWayNamesTheFile_data() {
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("dateTime");
        QTest::addColumn<QString>("name");
        // With all three ways on, the order decides: same file, then progressive, then date and
        // time. The rows switch the ways off from the front to show each step.
        QTest::newRow("same file first") << true << true << true << "Fixed.asf";
        QTest::newRow("progressive next") << false << true << true << "P 00001.asf";
        QTest::newRow("date and time last") << false << false << true << "D 3-22-2008.asf";
        // With no way chosen there is still a usable name: the fixed one.
        QTest::newRow("none checked") << false << false << false << "Fixed.asf";
    }
    void firstCheckedWayNamesTheFile() {
        QFETCH(bool, sameFile);
        QFETCH(bool, progressive);
        QFETCH(bool, dateTime);
        QFETCH(QString, name);
        // The values follow the order of the fields, each flag followed by its own name or
        // pattern. All three texts are filled in and start differently, so the result shows which
        // way was taken.
        const RecordingNaming naming{sameFile,         "Fixed.asf", progressive,
                                     "P %NUMBER%.asf", dateTime,    "D %DATE%.asf"};
        // The braces give the locale, date format and time format. 22 March 2008 is first written
        // as 3/22/2008, and its slashes become dashes in the name.
        QCOMPARE(MakeRecordingFileName("/rec/", naming, QDateTime(kDay, QTime(22, 45)),
                                       {kUs, "M/d/yyyy", "h:mm:ss AP"}, kNoFiles),
                 "/rec/" + name);
    }

    void progressiveNameTakesFirstFreeNumber_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("name");
        QTest::newRow("none present")
            << "Recording %NUMBER%.asf" << QStringList{} << "Recording 00001.asf";
        QTest::newRow("two present")
            << "Recording %NUMBER%.asf" << QStringList{"Recording 00001.asf", "Recording 00002.asf"}
            << "Recording 00003.asf";
        // The search starts at 1 and stops at the first gap, so it does not continue after the
        // highest number. With only 00002 present, the next recording is 00001.
        QTest::newRow("first free before a taken one")
            << "Recording %NUMBER%.asf" << QStringList{"Recording 00002.asf"}
            << "Recording 00001.asf";
        // The placeholder is found in any letter case, and each occurrence in a name gets the same
        // number.
        QTest::newRow("every place, any case")
            << "Rec %number% of %NUMBER%.asf" << QStringList{} << "Rec 00001 of 00001.asf";
        QTest::newRow("every place, one present")
            << "Rec %number% of %NUMBER%.asf" << QStringList{"Rec 00001 of 00001.asf"}
            << "Rec 00002 of 00002.asf";
        // Without a placeholder there is no second name to move on to, so the name of an existing
        // file is returned as it is.
        QTest::newRow("no placeholder overwrites")
            << "Show.asf" << QStringList{"Show.asf"} << "Show.asf";
    }
    void progressiveNameTakesFirstFreeNumber() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, present);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Real files are needed here because the call below passes no FileExists function, so the
        // default check is what decides which names are taken.
        for (const QString& file : present)
            WriteWholeFile(dir.filePath(file), "recorded");
        const QString folder = dir.path() + '/';
        // The moment is left invalid because progressive names do not use it.
        QCOMPARE(MakeRecordingFileName(folder, progressiveNaming(pattern), QDateTime(),
                                       RecordingStampOf(kUs)),
                 folder + name);
    }

    void progressiveSearchIsBounded() {
        int asked = 0;
        // Counts the questions and answers yes to each one: the counter is raised before the
        // comparison, so the result is true from the first call on.
        const FileExists everyName = [&asked](const QString&) { return ++asked > 0; };
        // When all numbers are taken, the search ends and returns the last name although that file
        // exists. The expected text has no padding, which works because the last number already
        // fills the five digits.
        QCOMPARE(MakeRecordingFileName("/rec/", progressiveNaming("R %NUMBER%.asf"), QDateTime(),
                                       RecordingStampOf(kUs), everyName),
                 "/rec/R " + QString::number(kLastRecordingNumber) + ".asf");
        // One question per number from 1 to the last, so the loop neither skips a number nor asks
        // about one twice.
        QCOMPARE(asked, kLastRecordingNumber);

        asked = 0; // a pattern without the placeholder has no other name to try
        QCOMPARE(MakeRecordingFileName("/rec/", progressiveNaming("R.asf"), QDateTime(),
                                       RecordingStampOf(kUs), everyName),
                 "/rec/R.asf");
        QCOMPARE(asked, 0);
    }

    void dateTimeNameWritesTheMoment_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        // The moment 22:45:10 is written as 10:45:10 PM by the time format, then its colons turn
        // into dashes like the slashes of the date.
        QTest::newRow("initial pattern") << "Recording from %DATE% at %TIME%.asf"
                                         << "Recording from 3-22-2008 at 10-45-10 PM.asf";
        QTest::newRow("lower case") << "%date% %time%.asf"
                                    << "3-22-2008 10-45-10 PM.asf";
        QTest::newRow("every place") << "%DATE%_%Date%"
                                     << "3-22-2008_3-22-2008";
        // Separators typed in the pattern are replaced too: slash, colon and backslash each become
        // a dash. A pattern therefore cannot send the recording into a subfolder.
        QTest::newRow("pattern's own separators") << "a/b:c\\d %DATE%.asf"
                                                  << "a-b-c-d 3-22-2008.asf";
        QTest::newRow("no placeholder") << "Show.asf"
                                        << "Show.asf";
    }
    void dateTimeNameWritesTheMoment() {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        RecordingNaming naming;
        naming.sameFile = false;
        naming.dateTime = true;
        naming.dateTimePattern = pattern;
        QCOMPARE(MakeRecordingFileName("/rec/", naming, QDateTime(kDay, QTime(22, 45, 10)),
                                       {kUs, "M/d/yyyy", "h:mm:ss AP"}, kNoFiles),
                 "/rec/" + name);
    }

    void localeFormatsAreWidened_data() {
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("widened");
        QTest::newRow("two digits") << "M/d/yy"
                                    << "M/d/yyyy";
        // A run of four is already whole. Widening each pair inside it would give eight letters.
        QTest::newRow("four digits stay") << "dd.MM.yyyy"
                                          << "dd.MM.yyyy";
        QTest::newRow("year first") << "yy. M. d."
                                    << "yyyy. M. d.";
        // Text in single quotes is literal in a Qt format, so only the second yy is a year and
        // only that one changes.
        QTest::newRow("quoted text stays") << "d 'yy' yy"
                                           << "d 'yy' yyyy";
    }
    void localeFormatsAreWidened() {
        QFETCH(QString, dateFormat);
        QFETCH(QString, widened);
        QCOMPARE(WithFourDigitYear(dateFormat), widened);
    }

    void timeZoneIsLeftOut_data() {
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("withoutZone");
        // The space that separated the zone goes with it. Otherwise the text would end in a space,
        // and in the next row start with one.
        QTest::newRow("after") << "h:mm:ss AP t"
                               << "h:mm:ss AP";
        QTest::newRow("before") << "t HH:mm:ss"
                                << "HH:mm:ss";
        // The brackets go together with the zone, so no empty pair is left behind.
        QTest::newRow("in brackets") << "H:mm:ss (t)"
                                     << "H:mm:ss";
        // A run of several t letters is one zone field and is removed as a whole.
        QTest::newRow("long name") << "HH:mm:ss tttt"
                                   << "HH:mm:ss";
        // The t inside the quoted word is text, not a zone, so only the last one is removed.
        QTest::newRow("quoted text stays") << "H 'at' t"
                                           << "H 'at'";
        QTest::newRow("none") << "HH:mm:ss"
                              << "HH:mm:ss";
    }
    void timeZoneIsLeftOut() {
        QFETCH(QString, timeFormat);
        QFETCH(QString, withoutZone);
        QCOMPARE(WithoutTimeZone(timeFormat), withoutZone);
    }

    // Whatever the locale's own formats are: the whole year, and the same
    // text in every time zone.
    void localeStampsHaveYearAndNoZone() {
        // Two moments with the same clock reading, one in UTC and one five hours ahead. Their
        // texts can differ only if the format still writes the zone.
        const QDateTime utc(kDay, QTime(22, 45, 10), QTimeZone::utc());
        const QDateTime ahead(kDay, QTime(22, 45, 10), QTimeZone(5 * 3600));
        // The list mixes languages, field orders and digits. Persian, for instance, does not write
        // its numbers with Latin digits.
        for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "zh_CN",
                                 "fa_IR", "bg_BG", "th_TH"}) {
            const RecordingStamp stamp = RecordingStampOf(QLocale(QLatin1String(name)));
            // The expected year is written by the same locale rather than spelled as "2008", so
            // the check also holds where digits are not Latin.
            QVERIFY2(stamp.locale.toString(kDay, stamp.dateFormat)
                         .contains(stamp.locale.toString(kDay, "yyyy")),
                     name);
            QVERIFY2(stamp.locale.toString(utc, stamp.timeFormat) ==
                         stamp.locale.toString(ahead, stamp.timeFormat),
                     name);
        }
    }

    // ---- the Record Settings window

    void settingsWindowStartsWithInitialValues() {
        SettingsFolder folder;
        // The arguments are the ini path, the program folder, no parent, and the locale for
        // stamps. Nothing is in the temporary folder yet, so what the window shows are its own
        // starting values.
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        QCOMPARE(window.windowTitle(), "Record Settings");
        const std::pair<const char*, QString> captions[] = {
            {"radioSameFile", "Always save the recording to the same video file"},
            {"radioProgressive",
             "Create progressive filenames (e.g. file001.asf, file002.asf, etc.)"},
            {"radioDateTime",
             "Based on current date and time (e.g. AVI 10-03-2008 at 22-45.asf, etc.)"},
            {"cmdOK", "OK"},
            {"cmdCancel", "Cancel"}};
        for (const auto& [name, caption] : captions) {
            // QAbstractButton covers both the radio buttons and the push buttons, so one loop can
            // check them all.
            QCOMPARE(find<QAbstractButton>(window, name)->text(), caption);
            QCOMPARE(find<QAbstractButton>(window, name)->accessibleName(), caption);
        }
        // The folder button shows "..." and is read out as what it does.
        QCOMPARE(find<QAbstractButton>(window, "cmdBrowse")->text(), "...");
        QCOMPARE(find<QAbstractButton>(window, "cmdBrowse")->accessibleName(), "Choose a folder");
        // Each recording gets a name of its own: a second never replaces the first.
        QVERIFY(window.radioDateTime->isChecked());
        QVERIFY(!window.radioProgressive->isChecked() && !window.radioSameFile->isChecked());
        QCOMPARE(text(window, "FixedEdit"), "Recording.asf");
        QCOMPARE(text(window, "ProgressiveEdit"), "Recording %NUMBER%.asf");
        QCOMPARE(text(window, "DateTimeEdit"), "Recording from %DATE% at %TIME%.asf");
        // Nothing stored: the program folder, never the root folder.
        QCOMPARE(text(window, "DestFolder"), "/opt/orvanta");
        QCOMPARE(window.RecordingPath(QDateTime(kDay, QTime(22, 45))),
                 "/opt/orvanta/Recording from 3-22-2008 at 10-45-00 PM.asf");
        // Building the window and asking it for a path only read: neither creates the ini file.
        QVERIFY(!QFile::exists(folder.iniPath()));
    }

    void storedSettingsAreUsedBeforeTheFirstOpening() {
        SettingsFolder folder;
        // Sections and keys in other letter cases, spaces around values, a quoted folder and TRUE
        // in capitals must all be understood. The date and time keys are left out to see what
        // happens to them.
        folder.write("[settings]\n"
                     "destfolder_text =  \"/srv/rec/\" \n"
                     "FixedEdit_Text=  Show.asf  \n"
                     "ProgressiveEdit_Text=Show %NUMBER%.asf\n"
                     "radioSameFile_Checked=false\n"
                     "RADIOPROGRESSIVE_CHECKED=TRUE\n");
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        QCOMPARE(text(window, "DestFolder"), "/srv/rec");
        QCOMPARE(text(window, "FixedEdit"), "Show.asf");
        // radioDateTime is on when the window starts and has no stored value here. The stored TRUE
        // still takes its place.
        QVERIFY(window.radioProgressive->isChecked());
        // Not stored: as the window starts.
        QCOMPARE(text(window, "DateTimeEdit"), "Recording from %DATE% at %TIME%.asf");
        // Holds without any Configure call, since the constructor has already read the file. The
        // number is 1 because no such file is expected in that folder; the window looks at the
        // real disk for progressive names.
        QCOMPARE(window.RecordingPath(QDateTime()), "/srv/rec/Show 00001.asf");
    }

    void truthValuesInAnyLetterCase_data() {
        QTest::addColumn<QByteArray>("progressive");
        QTest::addColumn<QByteArray>("dateTime");
        QTest::addColumn<QString>("checked");
        QTest::newRow("TRUE, false")
            << QByteArray("TRUE") << QByteArray("false") << "radioProgressive";
        QTest::newRow("fALSE, tRuE")
            << QByteArray("fALSE") << QByteArray("tRuE") << "radioDateTime";
        // With both stored as off and nothing stored for the third, the choice falls to
        // radioSameFile, so the group does not end up without a selection.
        QTest::newRow("FALSE, False")
            << QByteArray("FALSE") << QByteArray("False") << "radioSameFile";
    }
    void truthValuesInAnyLetterCase() {
        QFETCH(QByteArray, progressive);
        QFETCH(QByteArray, dateTime);
        QFETCH(QString, checked);
        SettingsFolder folder;
        folder.write("[Settings]\nradioProgressive_Checked=" + progressive +
                     "\nradioDateTime_Checked=" + dateTime + "\n");
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        // Compares the text of the two names, not pointers. Going through all three buttons also
        // shows that the two others are off.
        for (const char* name : {"radioSameFile", "radioProgressive", "radioDateTime"})
            QCOMPARE(find<QRadioButton>(window, name)->isChecked(), checked == name);
    }

    void okStoresTheSevenValues() {
        SettingsFolder folder;
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        ScriptedDialogs dialogs;
        // The script gets the window itself, works on its controls and returns the result that
        // Configure then acts on.
        dialogs.modals << [](QDialog& shown) {
            type(shown, "DestFolder", "  /srv/new/ ");
            type(shown, "FixedEdit", "Other.asf");
            type(shown, "DateTimeEdit", "  At %TIME%.asf  ");
            // A click goes the way a person's would, so the other buttons of the group are
            // switched off by Qt rather than by the test.
            find<QRadioButton>(shown, "radioDateTime")->click();
            return int(QDialog::Accepted);
        };
        window.Configure(dialogs);
        QCOMPARE(dialogs.modalTitles, QStringList{"Record Settings"});
        // OK writes all seven values, including ProgressiveEdit, which the script never touched.
        // Truth values are written as True and False, although any letter case is accepted when
        // reading.
        QCOMPARE(storedLines(folder.iniPath()),
                 sorted({"[Settings]", "DestFolder_Text=/srv/new", "FixedEdit_Text=Other.asf",
                         "ProgressiveEdit_Text=Recording %NUMBER%.asf",
                         "DateTimeEdit_Text=At %TIME%.asf", "radioSameFile_Checked=False",
                         "radioProgressive_Checked=False", "radioDateTime_Checked=True"}));
        QCOMPARE(text(window, "DateTimeEdit"), "At %TIME%.asf"); // read back trimmed
        QVERIFY(window.radioDateTime->isChecked());
    }

    void cancelRestoresStoredValues() {
        SettingsFolder folder;
        folder.write("[Settings]\nDestFolder_Text=/srv/rec\nFixedEdit_Text=Show.asf\n"
                     "ProgressiveEdit_Text=Show %NUMBER%.asf\nDateTimeEdit_Text=Show %DATE%.asf\n"
                     "radioSameFile_Checked=False\nradioProgressive_Checked=True\n"
                     "radioDateTime_Checked=False\n");
        // Kept as raw bytes: Cancel must leave the file exactly as it was, so even a rewrite with
        // the same values in another order would fail.
        const QByteArray stored = ReadWholeFile(folder.iniPath());
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        ScriptedDialogs dialogs;
        dialogs.modals << [](QDialog& shown) {
            // Changes each of the four texts and the choice, so that no value can pass below
            // merely because it was left alone.
            for (const char* name : {"DestFolder", "FixedEdit", "ProgressiveEdit", "DateTimeEdit"})
                type(shown, name, "/changed");
            find<QRadioButton>(shown, "radioSameFile")->click();
            return int(QDialog::Rejected);
        };
        window.Configure(dialogs);
        QCOMPARE(ReadWholeFile(folder.iniPath()), stored);
        QCOMPARE(text(window, "DestFolder"), "/srv/rec");
        QCOMPARE(text(window, "FixedEdit"), "Show.asf");
        QCOMPARE(text(window, "ProgressiveEdit"), "Show %NUMBER%.asf");
        QCOMPARE(text(window, "DateTimeEdit"), "Show %DATE%.asf");
        QVERIFY(window.radioProgressive->isChecked());
        QVERIFY(!window.radioSameFile->isChecked());
    }

    // Each way of closing, with one value stored before and one never stored.
    void closingTheSettingsWindow_data() {
        QTest::addColumn<QString>("closer");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "cmdOK" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cmdCancel" << int(QDialog::Rejected);
        // The empty name selects shown.close() in the test below, since no button stands for the
        // title bar.
        QTest::newRow("title bar") << "" << int(QDialog::Rejected);
    }
    void closingTheSettingsWindow() {
        QFETCH(QString, closer);
        QFETCH(int, result);
        SettingsFolder folder;
        // Only FixedEdit has a stored value. ProgressiveEdit has none, so after Cancel there is
        // nothing to bring back for it.
        folder.write("[Settings]\nFixedEdit_Text=Stored.asf\n");
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        ScriptedDialogs dialogs;
        // Neither Accepted nor Rejected has this value, so the comparison fails if the script is
        // never run.
        int closedWith = -1;
        dialogs.modals << [&](QDialog& shown) {
            // The window has to be visible, because QDialog turns close() into a rejection only
            // while it is shown.
            shown.show();
            type(shown, "FixedEdit", "Mine.asf");
            type(shown, "ProgressiveEdit", "Mine %NUMBER%.asf");
            if (closer.isEmpty())
                shown.close();
            else
                find<QPushButton>(shown, closer.toLatin1().constData())->click();
            // Taken from the dialog after it has closed, so the buttons themselves decide the
            // result and the script only passes it on.
            closedWith = shown.result();
            return closedWith;
        };
        window.Configure(dialogs);
        QCOMPARE(closedWith, result);
        const bool stored = result == QDialog::Accepted;
        QCOMPARE(text(window, "FixedEdit"), stored ? "Mine.asf" : "Stored.asf");
        QCOMPARE(text(window, "ProgressiveEdit"), "Mine %NUMBER%.asf"); // kept either way
        // The "-" is the default for a missing key. After Cancel it proves that the kept text
        // lives only in the control and was not written.
        QCOMPARE(IniFile(folder.iniPath()).ReadString("Settings", "ProgressiveEdit_Text", "-"),
                 stored ? "Mine %NUMBER%.asf" : "-");
    }

    void shownFolderIsTheProgramFolderWhenEmpty_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("never stored") << QByteArray() << "/opt/orvanta";
        QTest::newRow("stored empty")
            << QByteArray("[Settings]\nDestFolder_Text=\n") << "/opt/orvanta";
        // Blank text is tidied to an empty one, and so ends up at the program folder like the two
        // rows above it.
        QTest::newRow("stored blank")
            << QByteArray("[Settings]\nDestFolder_Text=   \n") << "/opt/orvanta";
        QTest::newRow("stored") << QByteArray("[Settings]\nDestFolder_Text=/srv/rec/\n")
                                << "/srv/rec";
    }
    void shownFolderIsTheProgramFolderWhenEmpty() {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        SettingsFolder folder;
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        // The constructor has already filled the box, so without clearing it the test could pass
        // on that old text.
        window.DestFolder->clear(); // as a person may have left it
        // Written after the window was built: the expected folder can appear only if Configure
        // reads the file again before showing the dialog.
        if (!file.isEmpty())
            folder.write(file);
        ScriptedDialogs dialogs;
        QString seen;
        dialogs.modals << [&seen](QDialog& shown) {
            // Recorded while the dialog is open, because the point is what the person sees and not
            // what remains after Cancel.
            seen = text(shown, "DestFolder");
            return int(QDialog::Rejected);
        };
        window.Configure(dialogs);
        QCOMPARE(seen, shown);
    }

    void folderChooserFillsTheFolder() {
        SettingsFolder folder;
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        ScriptedDialogs dialogs;
        // A single answer is queued for two clicks on the browse button, so the second click meets
        // a chooser without a folder.
        dialogs.folders << "/media/disk/rec/";
        QStringList seen;
        dialogs.modals << [&seen](QDialog& shown) {
            find<QPushButton>(shown, "cmdBrowse")->click();
            seen << text(shown, "DestFolder");
            find<QPushButton>(shown, "cmdBrowse")->click(); // no folder left: Cancel
            seen << text(shown, "DestFolder");
            return int(QDialog::Accepted);
        };
        window.Configure(dialogs);
        // The chosen folder loses its trailing separator like any other text put in the box, and
        // the cancelled second chooser leaves it alone.
        QCOMPARE(seen, QStringList({"/media/disk/rec", "/media/disk/rec"}));
        QCOMPARE(IniFile(folder.iniPath()).ReadString("Settings", "DestFolder_Text", "-"),
                 "/media/disk/rec");
    }

    void folderTextIsTidiedOnEachChange() {
        SettingsFolder folder;
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        QSignalSpy changes(window.DestFolder, &QLineEdit::textChanged);
        // Setting the text signals once, and putting back the tidy text signals again. That second
        // signal finds nothing left to tidy, which is what ends the chain and gives a count of 2.
        window.DestFolder->setText(" \"/srv/rec/\" ");
        QCOMPARE(window.DestFolder->text(), "/srv/rec");
        // The text as set, then the tidy one put back once.
        QCOMPARE(changes.count(), 2);
        // Each change tidies again, so every trailing separator goes.
        window.DestFolder->setText("/srv/rec///");
        // Three separators take three rounds: each removal is a change that starts the next one,
        // until "/srv/rec" stays as it is.
        QCOMPARE(window.DestFolder->text(), "/srv/rec");
    }

    // A person typing a folder keeps every key they press until they are done.
    void typedFolderIsTidiedWhenTypingEnds() {
        SettingsFolder folder;
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        window.show();
        window.activateWindow();
        // A widget reports focus only in an active window, so without this wait the checks and key
        // presses below would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.DestFolder->clear();
        window.DestFolder->setFocus();
        QVERIFY(window.DestFolder->hasFocus());
        // Tidying after each key would remove the slash right after "/srv" and the space after
        // "my", and the result would be "/srvmyrec".
        QTest::keyClicks(window.DestFolder, "/srv/my rec/");
        QCOMPARE(window.DestFolder->text(), "/srv/my rec/");
        // Return ends the editing of a line edit, and only then does the last separator go. The
        // space inside the name stays.
        QTest::keyClick(window.DestFolder, Qt::Key_Return);
        QCOMPARE(window.DestFolder->text(), "/srv/my rec");
    }

    void recordingPathFollowsTheControls() {
        SettingsFolder folder;
        QTemporaryDir recordings;
        // Takes number 1 on the real disk, so the progressive path below has to move on to 00002.
        WriteWholeFile(recordings.filePath("Recording 00001.asf"), "recorded");
        TfrmRecordSettings window(folder.iniPath(), kProgramFolder, nullptr, kUs);
        window.DestFolder->setText(recordings.path() + '/');
        window.radioProgressive->setChecked(true);
        QCOMPARE(window.RecordingPath(QDateTime()), recordings.filePath("Recording 00002.asf"));
        window.radioSameFile->setChecked(true);
        // An empty box means the program folder here too, and the path gets a single separator
        // although that folder already ends in one.
        window.DestFolder->clear();
        QCOMPARE(window.RecordingPath(QDateTime()), "/opt/orvanta/Recording.asf");
        window.DestFolder->setText("/"); // the root, not the program folder
        QCOMPARE(window.RecordingPath(QDateTime()), "/Recording.asf");
    }

    // ---- the scheduler's rules

    void startTimeAndCorrections_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QTime>("start");
        QTest::newRow("evening") << "20:00"
                                 << "20:00" << QTime(20, 0);
        QTest::newRow("last minute") << "23:59"
                                     << "23:59" << QTime(23, 59);
        // A time without leading zeros is readable, so it is kept as typed and not rewritten to
        // 07:05.
        QTest::newRow("half-filled mask") << "7:5"
                                          << "7:5" << QTime(7, 5);
        // An hour out of range does not wrap round to 01:00. The whole text is replaced by
        // midnight.
        QTest::newRow("hour 25") << "25:00"
                                 << "00:00" << QTime(0, 0);
        QTest::newRow("hour 24") << "24:00"
                                 << "00:00" << QTime(0, 0);
        // The extra minute is not carried to 13:00 either: one bad part discards the hour as well.
        QTest::newRow("minute 60") << "12:60"
                                   << "00:00" << QTime(0, 0);
        QTest::newRow("blank mask") << ":"
                                    << "00:00" << QTime(0, 0);
        QTest::newRow("empty") << ""
                               << "00:00" << QTime(0, 0);
        QTest::newRow("words") << "noon"
                               << "00:00" << QTime(0, 0);
    }
    void startTimeAndCorrections() {
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        QFETCH(QTime, start);
        // The two functions must agree on what is readable. Where one corrects to 00:00 the other
        // reads midnight, so a text left uncorrected after Cancel still starts at the time its
        // correction would give.
        QCOMPARE(CorrectedStartTime(typed), corrected);
        QCOMPARE(StartTimeOrMidnight(typed), start);
    }

    void minutesAndSecondsCorrections_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        // Too large a value becomes 00 and is not carried, so 75 seconds do not turn into a minute
        // and 15 seconds.
        QTest::newRow("75") << "75"
                            << "00";
        QTest::newRow("60") << "60"
                            << "00";
        QTest::newRow("99") << "99"
                            << "00";
        QTest::newRow("59 stays") << "59"
                                  << "59";
        QTest::newRow("00 stays") << "00"
                                  << "00";
        // A blank is left for the person to see. It does no harm to the length, which counts it as
        // zero.
        QTest::newRow("blank stays") << ""
                                     << "";
    }
    void minutesAndSecondsCorrections() {
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        QCOMPARE(CorrectedMinutesOrSeconds(typed), corrected);
    }

    void recordingDuration_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<qint64>("ms");
        // 1 hour, 30 minutes and 15 seconds are 3600 + 1800 + 15 = 5415 seconds. The qint64 is
        // needed because a value in a table row must have exactly the type of its column.
        QTest::newRow("1:30:15") << "01"
                                 << "30"
                                 << "15" << qint64(5'415'000);
        // A length of zero would be no recording at all, so a total of zero is replaced by one
        // hour. The rule looks at the sum, not at single fields, as the row with only seconds
        // shows.
        QTest::newRow("all zero is an hour") << "00"
                                             << "00"
                                             << "00" << qint64(3'600'000);
        QTest::newRow("99 hours") << "99"
                                  << "00"
                                  << "00" << qint64(356'400'000);
        QTest::newRow("blanks are zero") << ""
                                         << "30"
                                         << "" << qint64(1'800'000);
        QTest::newRow("all blank is an hour") << ""
                                              << ""
                                              << "" << qint64(3'600'000);
        QTest::newRow("seconds only") << "00"
                                      << "00"
                                      << "05" << qint64(5'000);
        // The length takes numbers as they are: 75 minutes are 4500 seconds. Limiting them to 59
        // is left to the separate correction.
        QTest::newRow("uncorrected minutes") << "00"
                                             << "75"
                                             << "00" << qint64(4'500'000);
    }
    void recordingDuration() {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(qint64, ms);
        QCOMPARE(RecordingDurationMs(hours, minutes, seconds), ms);
    }

    void scheduleDateText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // The day is handed to ReadScheduleDate instead of being taken from the clock, so the
        // fallback rows give the same result on any day. The test below must use the same date.
        const QDate today(2010, 5, 6);
        QTest::newRow("written") << "4/1/2009" << QDate(2009, 4, 1);
        QTest::newRow("spaces") << " 4/1/2009 " << QDate(2009, 4, 1);
        QTest::newRow("empty is today") << "" << today;
        QTest::newRow("words are today") << "someday" << today;
        // Digits in the right places are not enough: month 13 does not exist, so the text is
        // treated like one that is no date.
        QTest::newRow("no such day is today") << "13/45/2009" << today;
    }
    void scheduleDateText() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ReadScheduleDate(text, kUs, QDate(2010, 5, 6)), date);
    }

    void recordingIsDue_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("eachDay");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("due");
        const QDate next = kDay.addDays(1);
        // Builds moments in local time, which is what a QDateTime without a zone means.
        const auto at = [](QDate day, int h, int m, int s = 0) {
            return QDateTime(day, QTime(h, m, s));
        };
        // An invalid moment stands for no start so far, so nothing holds back the first recording.
        const QDateTime never;
        // 30 December 1899 at midnight must not block a start: it lies more than a day back, so it
        // acts like no start so far.
        const QDateTime zeroDate(QDate(1899, 12, 30), QTime(0, 0));
        const QDateTime started = at(kDay, 21, 30);
        // Each day from 20:00.
        QTest::newRow("armed at 19:00, a second early")
            << at(kDay, 19, 59, 59) << never << false << true << kDay << false;
        QTest::newRow("armed at 19:00, at the time")
            << at(kDay, 20, 0) << never << false << true << kDay << true;
        // The time of day is a lower bound and not an exact match, so a scheduler switched on late
        // starts immediately.
        QTest::newRow("armed at 21:30, at once")
            << at(kDay, 21, 30) << never << false << true << kDay << true;
        QTest::newRow("while recording")
            << at(kDay, 20, 0) << never << true << true << kDay << false;
        QTest::newRow("zero date is long ago")
            << at(kDay, 20, 0) << zeroDate << false << true << kDay << true;
        // From 21:30 to 20:00 the next day is 22 hours and 30 minutes. The start time has passed,
        // but the last start is less than a day ago, so it is too early.
        QTest::newRow("next day at the time, less than a day on")
            << at(next, 20, 0) << started << false << true << kDay << false;
        // The elapsed time is 23:59:59, one second under the limit. The next row, at exactly a
        // day, is due.
        QTest::newRow("next day a second short of a day")
            << at(next, 21, 29, 59) << started << false << true << kDay << false;
        QTest::newRow("next day a whole day on")
            << at(next, 21, 30) << started << false << true << kDay << true;
        // The last start lies an hour and a half in the future here, so less than a day has passed
        // since it and no second recording begins.
        QTest::newRow("clock put back before the last start")
            << at(kDay, 20, 0) << started << false << true << kDay << false;
        // Summer time began in Berlin on 30 March 2008: 23 hours, but a day on the clock.
        const QTimeZone berlin("Europe/Berlin");
        // The zone comes from the system's time zone data. Where that lacks Berlin, the row is
        // left out instead of failing.
        if (berlin.isValid()) {
            // Counting 24 real hours would say not due at 21:30. The comparison has to use clock
            // readings to keep the daily time.
            QTest::newRow("a day on the clock into summer time")
                << QDateTime(QDate(2008, 3, 30), QTime(21, 30), berlin)
                << QDateTime(QDate(2008, 3, 29), QTime(21, 30), berlin) << false << true << kDay
                << true;
        }
        // Only on a date, from 20:00.
        QTest::newRow("on the date at the time")
            << at(kDay, 20, 0) << never << false << false << kDay << true;
        QTest::newRow("on the date, a second early")
            << at(kDay, 19, 59, 59) << never << false << false << kDay << false;
        QTest::newRow("on another date")
            << at(next, 20, 0) << never << false << false << kDay << false;
        // Empty text gives the day passed in, which is the day of "now" in this row, so the
        // recording is due from 20:00.
        QTest::newRow("on an unreadable date, today") << at(next, 20, 0) << never << false << false
                                                      << ReadScheduleDate("", kUs, next) << true;
    }
    void recordingIsDue() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, last);
        QFETCH(bool, recording);
        QFETCH(bool, eachDay);
        QFETCH(QDate, date);
        QFETCH(bool, due);
        // The rows name only the daily way. The single-date way is passed as its opposite, so
        // exactly one of the two is on in this call.
        QCOMPARE(IsRecordingDue(now, last, recording, eachDay, !eachDay, date, QTime(20, 0)), due);
        // With neither way chosen nothing is ever due.
        QVERIFY(!IsRecordingDue(now, last, recording, false, false, date, QTime(20, 0)));
    }

    // ---- the Record Scheduler window

    void schedulerOpensWithTheStoredValues() {
        SettingsFolder folder;
        // Each value differs from what an untouched window would give or is set explicitly, and
        // the truth values again use mixed letter cases.
        folder.write("[Settings]\nchkEnableScheduler_Checked=TRUE\nradioEachDay_Checked=false\n"
                     "radioOnlyOn_Checked=True\nRecordDate_Text=4/1/2009\n"
                     "editTimeStart_Text=21:30\neditHoursEnd_Text=02\neditMinutesEnd_Text=15\n"
                     "editSecondsEnd_Text=30\n");
        TfrmRecordScheduler window(folder.iniPath(), nullptr, kUs);
        QCOMPARE(window.windowTitle(), "Record Scheduler");
        QVERIFY(window.SchedulerEnabled());
        ScriptedDialogs dialogs;
        QStringList seen;
        dialogs.modals << [&seen](QDialog& shown) {
            // The truth values become "1" or "0", so that all eight entries fit in one list of
            // strings and are compared at once.
            for (const char* name : {"chkEnableScheduler", "radioEachDay", "radioOnlyOn"})
                seen << QString::number(find<QAbstractButton>(shown, name)->isChecked());
            // The text, not the date, is taken here, so this also checks that the box shows dates
            // in the form of the given locale.
            seen << find<QDateEdit>(shown, "RecordDate")->text();
            for (const char* name :
                 {"editTimeStart", "editHoursEnd", "editMinutesEnd", "editSecondsEnd"})
                seen << text(shown, name);
            return int(QDialog::Rejected);
        };
        window.Configure(dialogs);
        QCOMPARE(seen, QStringList({"1", "0", "1", "4/1/2009", "21:30", "02", "15", "30"}));
        // Cancel keeps them.
        QVERIFY(window.SchedulerEnabled());
        QVERIFY(window.OnlyOn() && !window.EachDay());
        QCOMPARE(window.RecordDate->date(), QDate(2009, 4, 1));
        QCOMPARE(window.StartTime(), QTime(21, 30));
        // 2 hours, 15 minutes and 30 seconds are 8,130,000 milliseconds.
        QCOMPARE(window.DurationMs(), qint64(2 * 3'600'000 + 15 * 60'000 + 30'000));
    }

    void schedulerOkCorrectsAndStores() {
        SettingsFolder folder;
        TfrmRecordScheduler window(folder.iniPath(), nullptr, kUs);
        ScriptedDialogs dialogs;
        dialogs.modals << [](QDialog& shown) {
            // A click toggles the box, so the True expected in the file also shows that the
            // scheduler is off when nothing is stored.
            find<QCheckBox>(shown, "chkEnableScheduler")->click();
            find<QRadioButton>(shown, "radioOnlyOn")->click();
            find<QDateEdit>(shown, "RecordDate")->setDate(QDate(2009, 4, 1));
            type(shown, "editTimeStart", "25:00");
            // Hours are a length and not a time of day, so 99 must pass uncorrected while 60
            // minutes and 75 seconds become 00.
            type(shown, "editHoursEnd", "99");
            type(shown, "editMinutesEnd", "60");
            type(shown, "editSecondsEnd", "75");
            return int(QDialog::Accepted);
        };
        window.Configure(dialogs);
        QCOMPARE(dialogs.modalTitles, QStringList{"Record Scheduler"});
        // All eight values are stored in their corrected form, with the date in the locale's short
        // form.
        QCOMPARE(
            storedLines(folder.iniPath()),
            sorted({"[Settings]", "chkEnableScheduler_Checked=True", "radioEachDay_Checked=False",
                    "radioOnlyOn_Checked=True", "RecordDate_Text=4/1/2009",
                    "editTimeStart_Text=00:00", "editHoursEnd_Text=99", "editMinutesEnd_Text=00",
                    "editSecondsEnd_Text=00"}));
        QCOMPARE(text(window, "editTimeStart"), "00:00");
        // 99 hours alone remain after the correction: the rejected minutes and seconds add
        // nothing.
        QCOMPARE(window.DurationMs(), 99 * qint64(3'600'000));
        QVERIFY(window.SchedulerEnabled());
        // The due test with the window's choices: only on 1 April 2009, from midnight.
        QVERIFY(window.IsDue(QDateTime(QDate(2009, 4, 1), QTime(0, 0)), QDateTime(), false));
        QVERIFY(!window.IsDue(QDateTime(QDate(2009, 4, 2), QTime(0, 0)), QDateTime(), false));
        // The same moment as the first check, but a running recording blocks a new start.
        QVERIFY(!window.IsDue(QDateTime(QDate(2009, 4, 1), QTime(0, 0)), QDateTime(), true));
    }

    void schedulerCancelNeitherCorrectsNorStores() {
        SettingsFolder folder;
        TfrmRecordScheduler window(folder.iniPath(), nullptr, kUs);
        ScriptedDialogs dialogs;
        // Makes a script from its entries. The inner function copies the values, because it runs
        // later, inside Configure, when the arguments of this call no longer exist.
        const auto entering = [](QString start, QString seconds, int result) {
            return [=](QDialog& shown) {
                type(shown, "editTimeStart", start);
                type(shown, "editSecondsEnd", seconds);
                return result;
            };
        };
        // Never stored: Cancel leaves the entries as typed, uncorrected.
        dialogs.modals << entering("25:00", "75", QDialog::Rejected);
        window.Configure(dialogs);
        QVERIFY(!QFile::exists(folder.iniPath()));
        QCOMPARE(text(window, "editTimeStart"), "25:00");
        QCOMPARE(text(window, "editSecondsEnd"), "75");
        // The box still says 25:00, yet the start time is read as midnight, so the uncorrected
        // text cannot give an invalid time.
        QCOMPARE(window.StartTime(), QTime(0, 0));

        // Stored: Cancel brings them back.
        dialogs.modals << entering("20:00", "10", QDialog::Accepted)
                       << entering("25:00", "75", QDialog::Rejected);
        window.Configure(dialogs);
        // Read between the two calls, so it holds what OK wrote and can show that Cancel changed
        // nothing.
        const QByteArray stored = ReadWholeFile(folder.iniPath());
        window.Configure(dialogs);
        QCOMPARE(ReadWholeFile(folder.iniPath()), stored);
        QCOMPARE(text(window, "editTimeStart"), "20:00");
        QCOMPARE(text(window, "editSecondsEnd"), "10");
        // The hour was never typed in this test: it is the window's starting value, to which the
        // stored 10 seconds are added.
        QCOMPARE(window.DurationMs(), qint64(3'600'000 + 10'000));
    }

    // Without a readable stored date, the date offered is today's.
    void schedulerKeepsDateEditWhenStoredDateIsUnreadable() {
        SettingsFolder folder;
        folder.write("[Settings]\nRecordDate_Text=someday\neditHoursEnd_Text=03\n");
        // Handed to the window as the current day, so the fallback can be checked without the real
        // clock.
        const QDate today(2026, 12, 17);
        TfrmRecordScheduler window(folder.iniPath(), nullptr, kUs, today);
        ScriptedDialogs dialogs;
        // No script is queued for this call, so the dialog ends without OK and nothing is
        // corrected or stored.
        window.Configure(dialogs); // closed by the title bar
        QCOMPARE(window.RecordDate->date(), today);
        // One unreadable value does not spoil the others: the stored 3 hours are still taken.
        QCOMPARE(window.DurationMs(), qint64(3 * 3'600'000));
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included after the class,
// which is why the include stands at the very end.
ORVANTA_TEST_MAIN(TestRecordingSettings)
#include "test_recording_settings.moc"

// The shipped translations: every text of the programs translated in each
// shipped language with the same placeholders, the language chosen by the
// user's locale, and the viewer speaking it.
#include "TestMain.h"
#include "Translations.h"
#include "ViewerFixture.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// Tests the shipped translations from two sides: the .ts files read back from the build, and the
// programs as a user runs them. ReadTranslation parses such a file, and TranslationsOf looks one
// English text up in it. The program and menu tests take their expected wording from there, so a
// reworded translation needs no change here. The program test starts the viewer anew for each
// environment, while the menu test installs the German translators into this process and must take
// them out again at its end.
const QString kTranslations = QStringLiteral(ORVANTA_PROGRAM_DIR "/translations");

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a translation file as lupdate left it.
QList<Message> ReadTranslation(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty list, not an error. The tests notice it because they
    // require a known text or a non-empty translation from the result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A .ts file gives the name of a context once, ahead of its messages, so the value is kept
        // for the messages that follow until the next name.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}, false};
            // The loop ends at the closing tag of the message. That holds only while each child is
            // consumed whole, by readElementText() or skipCurrentElement(); a child left half read
            // would shift the nesting.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    const auto type = xml.attributes().value("type");
                    // The source comes before the translation in a message, so clearing it here
                    // makes the check after the loop drop the whole message.
                    if (type == u"vanished" || type == u"obsolete") {
                        xml.skipCurrentElement();
                        message.source.clear(); // no text of the programs any more
                        continue;
                    }
                    // A finished translation has no type attribute at all, so a missing type
                    // counts as finished.
                    message.finished = type != u"unfinished";
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!message.source.isEmpty())
                messages << message;
        }
    }
    return messages;
}

// Sorted, because a translation may change the order: "%1 of %2" and "%2 von %1" both give %1, %2.
// Repeats are kept, so a text that uses %1 twice differs from a translation that uses it once.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n|s)"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    std::sort(found.begin(), found.end());
    return found;
}

// The translations of `source` in `language`, as shipped (one a context
// that has it).
QStringList TranslationsOf(const QString& language, const QString& source) {
    QStringList translations;
    for (const Message& message : ReadTranslation(
             QStringLiteral(ORVANTA_TRANSLATIONS_READ_BACK "/orvanta_%1.ts").arg(language)))
        if (message.source == source)
            translations << message.translation;
    // Empty and unfinished translations are returned as well; a caller that needs a real one has
    // to check.
    return translations;
}

// What `orvanta --help` prints in the environment `languageVariables` sets.
QString ViewerHelp(const QStringList& languageVariables) {
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tester's own locale settings go first, so that only the variables a test names decide
    // the language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(name);
    // Split at the first "=" only: "LANGUAGE=fr:de" gives the name LANGUAGE and the value "fr:de".
    for (const QString& variable : languageVariables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(ORVANTA_PROGRAM_DIR "/orvanta"), {"--help"});
    // A program that does not end within 30 seconds gives an empty text, in which no expected line
    // is found.
    if (!viewer.waitForFinished(30000))
        return {};
    return QString::fromUtf8(viewer.readAllStandardOutput());
}

// Has to match the source text in the .ts files to the letter, since TranslationsOf compares whole
// strings.
const char kImportHelp[] = "Imports a playlist (M3U, M3U8 or PLS) without showing the window, "
                           "prints what it added and exits.";

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Read back from the build, where lupdate has just read the sources: a
    // text new in the sources shows as unfinished.
    void everyTextIsTranslatedWithItsPlaceholders_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages(kTranslations))
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextIsTranslatedWithItsPlaceholders() {
        QFETCH(QString, language);
        const QList<Message> messages = ReadTranslation(
            QStringLiteral(ORVANTA_TRANSLATIONS_READ_BACK "/orvanta_%1.ts").arg(language));
        // A file that is missing or empty would have no faults to report, so one known text must
        // be there first.
        QVERIFY(std::any_of(messages.cbegin(), messages.cend(), [](const Message& message) {
            return message.source == QLatin1String("No channel currently playing");
        }));
        // The faults are collected and shown together, so one run lists every text that needs
        // work.
        QStringList faults;
        for (const Message& message : messages) {
            if (!message.finished || message.translation.isEmpty())
                faults << QStringLiteral("not translated: %1: %2")
                              .arg(message.context, message.source);
            else if (Placeholders(message.source) != Placeholders(message.translation))
                faults << QStringLiteral("placeholders differ: %1: %2 / %3")
                              .arg(message.context, message.source, message.translation);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void theLanguageFollowsTheUsersOrder_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("none shipped, then French") << QStringList{"es-ES", "es", "fr"} << "fr";
        // An empty result stands for the English texts of the sources. English ahead of German has
        // to end the search, although German is shipped and in the list.
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("none shipped") << QStringList{"pt-BR", "pt"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void theLanguageFollowsTheUsersOrder() {
        QFETCH(QStringList, uiLanguages);
        // The shipped languages are fixed here, so a language added to the folder does not alter
        // these rows.
        QTEST(ChosenLanguage(uiLanguages, {"de", "fr"}), "chosen");
    }

    // The real program, started as a desktop starts it: LANGUAGE comes
    // before LANG, and English stays where nothing matches.
    void theProgramSpeaksTheLocalesLanguage() {
        const QString german = TranslationsOf("de", kImportHelp).value(0);
        const QString french = TranslationsOf("fr", kImportHelp).value(0);
        QVERIFY(!german.isEmpty() && !french.isEmpty());
        // The first four words, here "Imports a playlist (M3U,": the help may break a longer
        // description over several lines.
        const auto firstLine = [](const QString& text) { return text.section(' ', 0, 3); };
        QVERIFY(ViewerHelp({"LANG=de_DE.UTF-8"}).contains(firstLine(german)));
        QVERIFY(ViewerHelp({"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"}).contains(firstLine(french)));
        QVERIFY(ViewerHelp({"LANG=es_ES.UTF-8"}).contains(firstLine(kImportHelp)));
        QVERIFY(ViewerHelp({"LANG=C.UTF-8"}).contains(firstLine(kImportHelp)));
    }

    // The viewer's menus in German, as a German user sees them; names of
    // stations stay as they are.
    void theViewerShowsGermanMenus() {
        // Installed before the window is made, so that its menus are built with the German texts.
        QCOMPARE(InstallTranslations(kTranslations, QLocale(QLocale::German, QLocale::Germany)),
                 "de");
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), {"Radio Eins;;Radio;;http://127.0.0.1:9/;;UK"});
        TfrmMain& window = viewer.start();
        for (const auto& [menu, item, english] :
             {std::tuple{window.ViewMenu, "SongHistory1", "Song History..."},
              std::tuple{window.StationsMenu, "Play1", "Play"},
              std::tuple{window.FileMenu, "ImportPlaylist1", "Import Playlist..."}}) {
            const QAction* action = menu->findChild<QAction*>(item);
            QVERIFY2(action, item);
            // Both checks are needed: a translation left equal to the English would pass the next
            // one alone.
            QVERIFY2(action->text() != english, item);
            QVERIFY2(TranslationsOf("de", english).contains(action->text()),
                     qPrintable(action->text()));
        }
        QVERIFY(TranslationsOf("de", "No channel currently playing")
                    .contains(window.lblStatus->text()));
        QVERIFY(window.tvStations->findItems("Radio Eins", Qt::MatchExactly | Qt::MatchRecursive)
                    .size() == 1);
        viewer.stop();
        // Removing a translator only uninstalls it; after this the process is back to the English
        // texts.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
    }
};

ORVANTA_TEST_MAIN(TestTranslations)

#include "test_translations.moc"

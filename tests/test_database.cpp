/*
 * Runs the database layer on a real SQLite file: connection, schema, tables, field readers,
 * station items and the wording of errors. Before each test init builds an empty Data.mdb with the
 * schema, and cleanup closes the connection, so no rows pass from one test to the next. Rows go in
 * through Table or plain SQL and come back through firstRow and column, which use the same
 * connection. The channel line tests at the end work on text alone.
 */
#include "ChannelFixture.h"
#include "ChannelLine.h"
#include "Connection.h"
#include "DatabaseError.h"
#include "FieldReader.h"
#include "Schema.h"
#include "Sql.h"
#include "TItem.h"
#include "Table.h"
#include "TestMain.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

class TestDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held by pointer so that cleanup can close it before the next init removes the file.
    std::unique_ptr<Connection> m_connection;

    // Binds the values by position and throws when the statement fails or finds nothing, so a
    // caller always gets a real row. The record holds its own values and outlives the query.
    QSqlRecord firstRow(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query(m_connection->database());
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec() || !query.next())
            throw std::runtime_error(("no row: " + sql).toStdString());
        return query.record();
    }

    // A failed statement gives an empty list, since next() is then false, and shows up in the
    // caller's comparison.
    QStringList column(const QString& sql) {
        QSqlQuery query(m_connection->database());
        query.exec(sql);
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

private slots:
    void init() {
        const QString path = m_dir.filePath("Data.mdb");
        QFile::remove(path);
        // open() refuses a missing file, so an empty one is made first; SQLite takes a file of no
        // length as an empty database.
        WriteWholeFile(path, {});
        m_connection = std::make_unique<Connection>("test");
        m_connection->open(path);
        QSqlDatabase db = m_connection->database();
        CreateSchema(db);
    }
    void cleanup() { m_connection.reset(); }

    // A working copy replaced under an open connection, as another program
    // deciphering over it did: the error says so in words, with the
    // engine's text as the detail.
    void engineErrorsAreWorded() {
        const QString path = m_dir.filePath("Data.mdb");
        // A statement that works on the original file, so the failure below can only come from the
        // replacement.
        RunSql(m_connection->database(), "select count(*) from stations").next();
        const QString other = m_dir.filePath("other.mdb");
        QVERIFY(QFile::copy(path, other));
        // std::rename replaces an existing target in one step, where QFile::rename would refuse.
        // The connection keeps the old file, which no longer has a name.
        QVERIFY(std::rename(QFile::encodeName(other).constData(),
                            QFile::encodeName(path).constData()) == 0);
        try {
            RunSql(m_connection->database(), "insert into stations (s_name) values ('x')");
            QFAIL("the write went through");
        } catch (const DatabaseError& error) {
            const QString text = QString::fromUtf8(error.what());
            QVERIFY2(text.startsWith("The channel database cannot be changed: its working copy is "
                                     "read-only or was replaced by another program.\n\nDetails: "
                                     "attempt to write a readonly database"),
                     qPrintable(text));
        }
    }

    // The same engine error said of another database names that one.
    void engineErrorsNameTheirDatabase() {
        // 13 is SQLite's SQLITE_FULL; QSqlError carries native codes as text.
        const DatabaseError full(
            QSqlError("database or disk is full", {}, QSqlError::StatementError, "13"));
        QCOMPARE(QString::fromUtf8(full.what()),
                 "The channel database could not be changed: the disk is full.\n\nDetails: "
                 "database or disk is full");
        // textFor changes only the database that is named; the reason and the details stay as in
        // what().
        QCOMPARE(full.textFor("The TV guide's store"),
                 "The TV guide's store could not be changed: the disk is full.\n\nDetails: "
                 "database or disk is full");
        // An error made from finished words has no database name to exchange, so it comes back as
        // it is.
        QCOMPARE(DatabaseError("said in words").textFor("The TV guide's store"), "said in words");
    }

    void appendGeneratesIdsAndBindsText() {
        Table stations(*m_connection, "stations");
        stations.Open();
        // Quotes, a semicolon and a comment marker are text, never SQL.
        const QString name = "Rock'n\"roll; -- DROP TABLE stations";
        stations.Append();
        stations.SetField("S_NAME", name); // column names ignore letter case
        stations.SetField("s_url", "http://127.0.0.1/a.mp3");
        // Append begins a row, SetField fills it, and Post writes it and returns its new id.
        const qint64 first = stations.Post();
        stations.Append();
        stations.SetField("s_name", "second");
        const qint64 second = stations.Post();
        QVERIFY(first > 0);
        QCOMPARE(second, first + 1);
        // Finding the row by the bound name shows that the text was stored unchanged, quotes and
        // all. Reading "s_Name" shows that the field readers ignore letter case too.
        QCOMPARE(ReadText(firstRow("select * from stations where s_name = ?", {name}), "s_Name"),
                 name);

        stations.Append();
        // An unknown column is refused by SetField itself, before Post, so the row begun here is
        // not written.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, stations.SetField("no_such_column", 1));
    }

    void textComparesAndSortsWithoutCase() {
        Table genres(*m_connection, "real_categories");
        genres.Open();
        // Added out of order and in mixed case: sorting by byte value would give Alpha, GAMMA,
        // beta, since capitals come before small letters.
        for (const char* name : {"beta", "Alpha", "GAMMA"}) {
            genres.Append();
            genres.SetField("rc_name", name);
            genres.Post();
        }
        QCOMPARE(column("select rc_name from real_categories order by rc_name"),
                 QStringList({"Alpha", "beta", "GAMMA"}));
        QCOMPARE(column("select rc_name from real_categories where rc_name = 'gamma'"),
                 QStringList{"GAMMA"});
    }

    void missingValuesReadAsZeroEmptyFalseAndZeroDate() {
        // The nulls are written out because a column left out of the insert would take its default
        // instead. s_played is left out and read below as well.
        QSqlQuery(m_connection->database())
            .exec("insert into stations (s_name, s_format, s_favorite, c_id, rc_id, s_language) "
                  "values (null, null, null, null, null, null)");
        const QSqlRecord row = firstRow("select * from stations");
        QCOMPARE(ReadText(row, "s_name"), QString());
        QCOMPARE(ReadInteger(row, "s_format"), 0);
        QCOMPARE(ReadInteger(row, "C_ID"), 0);
        QCOMPARE(ReadBoolean(row, "s_favorite"), false);
        // 30 December 1899 is day zero of OLE dates, so a missing date reads like the number 0.
        QCOMPARE(ReadDateTime(row, "s_played"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        // Reading an unknown column gives an empty value, whereas SetField throws for one.
        QCOMPARE(ReadText(row, "not_a_column"), QString());
    }

    void stationItemFromRow() {
        Table stations(*m_connection, "stations");
        stations.Open();
        stations.Append();
        stations.SetField("s_name", "Radio One");
        stations.SetField("s_url", "http://127.0.0.1/one.mp3");
        stations.SetField("s_website", "http://127.0.0.1/");
        stations.SetField("s_bitrate", "128");
        stations.SetField("s_comment", "A comment");
        stations.SetField("s_created", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        stations.SetField("s_favorite", true);
        stations.SetField("c_id", 5);
        stations.SetField("rc_id", 3);
        const qint64 id = stations.Post();

        const TItem item = StationItemFromRecord(firstRow("select * from stations"));
        QCOMPARE(item.StationID, id);
        QCOMPARE(item.CountryID, 5);
        QCOMPARE(item.CategoryID, 3);
        QCOMPARE(item.Name, "Radio One");
        QCOMPARE(item.URL, "http://127.0.0.1/one.mp3");
        QCOMPARE(item.Website, "http://127.0.0.1/");
        QCOMPARE(item.Bitrate, "128");
        QCOMPARE(item.Comment, "A comment");
        // The row holds only rc_id. The genre's name is in real_categories, so without a join it
        // stays empty.
        QCOMPARE(item.CategoryName, QString());
        QVERIFY(item.Favorite);
        // "MM/dd/yyyy" with the system's date separator.
        QVERIFY(QRegularExpression("^03.04.2026$").match(item.Created).hasMatch());
        // s_played was not set, so the zero date is what gets formatted. The dots in the pattern
        // match whatever separator the system uses.
        QVERIFY(QRegularExpression("^12.30.1899$").match(item.Played).hasMatch());
        // Position 2 is the separator, just after the month; both dates must use the same one.
        QCOMPARE(item.Created.at(2), item.Played.at(2));
    }

    void defaultsOfNewStations() {
        Table stations(*m_connection, "stations");
        stations.Open();
        stations.Append();
        stations.SetField("s_name", "x");
        stations.Post();
        // A new row is listed: its hide flag is empty, not null.
        QCOMPARE(column("select s_name from stations where s_language <> '1'"), QStringList{"x"});
    }

    void schemaHasTheIndexesTheQueriesUse() {
        QSqlQuery plan(m_connection->database());
        plan.exec("explain query plan select * from stations where c_id = 5");
        QVERIFY(plan.next());
        // Column 3 of the plan is its text, which names the index used. A full table scan would
        // not mention it.
        QVERIFY2(plan.value(3).toString().contains("stations_by_country"),
                 qPrintable(plan.value(3).toString()));
        const QStringList indexes = column("select name from sqlite_master where type = 'index'");
        for (const char* name :
             {"stations_by_country", "stations_by_category", "stations_by_name", "stations_by_url"})
            QVERIFY2(indexes.contains(name), name);
    }

    void openRefusesFilesThatAreNoDatabase() {
        const QString garbage = m_dir.filePath("garbage.mdb");
        WriteWholeFile(garbage, QByteArray(4096, '\x5a'));
        Connection connection("garbage");
        // SQLite looks at a file's header only when it first needs it, so open() has to read
        // something to refuse the file here rather than at a later query.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, connection.open(garbage));
        QVERIFY(!connection.isOpen());

        const QString missing = m_dir.filePath("missing.mdb");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, connection.open(missing));
        QVERIFY(!QFile::exists(missing)); // never created in its place
    }

    // Three cuts at ";;" give name, genre and address, and whatever is left is the country. That
    // is why "a;;b;;c;;d;;e" ends in "d;;e".
    void splitChannelLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("four fields") << "Radio;;News;;http://a/b;;France"
                                     << QStringList{"Radio", "News", "http://a/b", "France"};
        QTest::newRow("blanks kept") << " R ;; N ;;u;; C " << QStringList{" R ", " N ", "u", " C "};
        QTest::newRow("country keeps further separators")
            << "a;;b;;c;;d;;e" << QStringList{"a", "b", "c", "d;;e"};
        QTest::newRow("empty genre") << "a;;;;c;;d" << QStringList{"a", "", "c", "d"};
        // No ";;" at all: each cut drops two characters and leaves an empty field.
        QTest::newRow("no separator") << "abcdefghij" << QStringList{"", "", "", "ghij"};
        QTest::newRow("short line") << "abc" << QStringList{"", "", "", ""};
        QTest::newRow("empty line") << "" << QStringList{"", "", "", ""};
        // After "name" the rest is "genre". The second cut finds no separator and leaves "nre",
        // the third leaves "e", and that ends up as the country.
        QTest::newRow("two fields") << "name;;genre" << QStringList{"name", "", "", "e"};
    }
    void splitChannelLine() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        const ChannelLine channel = SplitChannelLine(line);
        QCOMPARE((QStringList{channel.name, channel.genre, channel.address, channel.country}),
                 fields);
    }
};

ORVANTA_TEST_MAIN(TestDatabase)
#include "test_database.moc"

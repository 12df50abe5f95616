// Builds the shipped "Orvanta.dat" from a channel list: every line
// "name;;genre;;address;;country" becomes a station filed under its genre and
// one filed under its country; genres and countries are created on the way.
#include "ChannelLine.h"
#include "Connection.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "DatabaseError.h"
#include "Schema.h"
#include "Table.h"
#include "TextLines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Finds a genre or country by name (letter case ignored) or appends it.
class NamedRows {
public:
    // The map starts empty and is not filled from rows already in the table, so idOf finds only
    // names added through this object.
    NamedRows(const Connection& connection, const QString& table, const QString& nameColumn)
        : m_table(connection, table), m_nameColumn(nameColumn) {
        m_table.Open();
    }

    // The first spelling seen is the one stored: "Jazz" and then "JAZZ" give one row named "Jazz"
    // and the same id twice. Spaces are not trimmed, so "Jazz " gets a row of its own.
    qint64 idOf(const QString& name) {
        const QString key = name.toCaseFolded();
        if (const auto found = m_ids.constFind(key); found != m_ids.constEnd())
            return *found;
        m_table.Append();
        m_table.SetField(m_nameColumn, name);
        const qint64 id = m_table.Post();
        m_ids.insert(key, id);
        return id;
    }

private:
    Table m_table;
    QString m_nameColumn;
    QHash<QString, qint64> m_ids;
};

// Fills a plain database in a temporary folder and enciphers it to the target as the last step, so
// a bad line or a database error leaves the target as it was.
int build(const QString& listPath, const QString& targetPath) {
    const QStringList lines = ReadTextLines(listPath);
    QTemporaryDir work;
    const QString plainPath = work.filePath(QStringLiteral("Data.mdb"));
    // The file must exist beforehand, because Connection::open uses mode=rw, which does not create
    // one.
    QFile(plainPath).open(QIODevice::WriteOnly); // an empty file is an empty SQLite database

    Connection connection(QStringLiteral("makechanneldb"));
    connection.open(plainPath);
    QSqlDatabase db = connection.database();
    CreateSchema(db);
    // One transaction around all the inserts spares SQLite a commit to disk for each row.
    db.transaction();
    NamedRows genres(connection, QStringLiteral("real_categories"), QStringLiteral("rc_name"));
    NamedRows countries(connection, QStringLiteral("categories"), QStringLiteral("c_name"));
    Table stations(connection, QStringLiteral("stations"));
    stations.Open();

    const QDateTime now = QDateTime::currentDateTime();
    // An id of 0 marks the side a row is not filed under.
    const auto insert = [&](const ChannelLine& channel, qint64 countryId, qint64 genreId) {
        stations.Append();
        stations.SetField("s_created", now);
        stations.SetField("s_name", channel.name);
        stations.SetField("c_id", countryId);
        stations.SetField("rc_id", genreId);
        stations.SetField("s_url", channel.address);
        stations.SetField("s_website", QString(""));
        stations.SetField("s_comment", QString(""));
        stations.SetField("s_bitrate", QString(""));
        stations.SetField("s_format", 0);
        stations.SetField("s_language", QString(""));
        stations.Post();
    };

    int channels = 0;
    // Blank lines are skipped but still counted, so i + 1 in the message below is the line's
    // number in the list file.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const ChannelLine channel = SplitChannelLine(line);
        // A line with too few ";;" ends up here too, since its missing fields come out empty. The
        // name is not checked.
        if (channel.genre.trimmed().isEmpty() || channel.country.trimmed().isEmpty() ||
            channel.address.trimmed().isEmpty()) {
            std::fprintf(stderr, "%s:%d: a channel needs a genre, an address and a country\n",
                         qPrintable(listPath), int(i + 1));
            return 1;
        }
        // A channel of genre Jazz and country France gives two rows: one with Jazz's rc_id and
        // c_id 0, one with France's c_id and rc_id 0. It counts as one channel.
        insert(channel, 0, genres.idOf(channel.genre));
        insert(channel, countries.idOf(channel.country), 0);
        ++channels;
    }
    db.commit();
    // Committed and closed first, so that the file being enciphered holds all the rows.
    connection.close();
    EncryptToFile(plainPath, targetPath, kDefaultCryptKey);
    std::printf("%d channels written to %s\n", channels, qPrintable(targetPath));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makechanneldb CHANNELS.txt Orvanta.dat\n");
        return 2;
    }
    try {
        return build(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "makechanneldb: %s\n", error.what());
        return 1;
    }
}

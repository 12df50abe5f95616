/*
 * Keeps the songs the streams announce in memory and in a JSON file, newest first. The constructor
 * reads the file once; after that each new song goes to the front, the list is cut to its limit,
 * the whole file is written again and changed is emitted. Texts are cleaned the same way when
 * heard and when read, so the check against the last song also works across a restart.
 */
#include "SongHistory.h"

#include "Clock.h"
#include "DirectionControls.h"
#include "FileError.h"
#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>

namespace {

// A stream may announce anything; a song's name is never longer than this.
constexpr qsizetype kTextLimit = 500;
constexpr qint64 kFileLimit = qint64(4) << 20;

// Direction controls go first so they do not use up the limit, and trimming last also removes a
// space the cut left at the end. Blank text comes out empty.
QString Bounded(const QString& text) {
    return WithoutDirectionControls(text).left(kTextLimit).trimmed();
}

} // namespace

QString SongHeard::line() const {
    // All three texts go in with one arg call, so a "%2" inside a song's name stays as it is.
    return QStringLiteral("%1 (%2, %3)")
        .arg(song, station, QLocale().toString(at.toLocalTime(), QLocale::ShortFormat));
}

// An empty `text` is part of every string, so it matches every song.
bool SongHeard::matches(const QString& text) const {
    return song.contains(text, Qt::CaseInsensitive) || station.contains(text, Qt::CaseInsensitive);
}

SongHistory::SongHistory(QString path, const Clock& clock, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_clock(clock) {
    read();
}

QString SongHistory::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Orvanta/SongHistory.json");
}

void SongHistory::heard(const QString& station, const QString& song) {
    const QString name = Bounded(station);
    const QString title = Bounded(song);
    if (title.isEmpty())
        return;
    // Only the newest entry is compared: A, A, B, A is kept as A, B, A.
    if (!m_songs.isEmpty() && m_songs.first().station == name && m_songs.first().song == title)
        return; // the same song, announced again or after a restart of the stream
    m_songs.prepend({m_clock.now().toUTC(), name, title});
    if (m_songs.size() > Limit)
        m_songs.resize(Limit);
    write();
    emit changed();
}

void SongHistory::read() {
    QByteArray bytes;
    try {
        if (!QFileInfo::exists(m_path))
            return;
        bytes = ReadRegularFile(m_path, kFileLimit);
    } catch (const FileError&) {
        return;
    }
    // Bytes that are no JSON array give an empty one, so the history then starts empty.
    const QJsonArray entries = QJsonDocument::fromJson(bytes).array();
    for (const QJsonValue& entry : entries) {
        const QJsonObject song = entry.toObject();
        const QDateTime at = QDateTime::fromString(song.value("at").toString(), Qt::ISODate);
        const QString title = Bounded(song.value("song").toString());
        if (!at.isValid() || title.isEmpty())
            continue;
        m_songs << SongHeard{at, Bounded(song.value("station").toString()), title};
        if (m_songs.size() == Limit)
            break;
    }
}

void SongHistory::write() {
    QJsonArray entries;
    for (const SongHeard& heard : std::as_const(m_songs))
        entries << QJsonObject{{"at", heard.at.toString(Qt::ISODate)},
                               {"station", heard.station},
                               {"song", heard.song}};
    try {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        WriteFileAtomically(m_path, QJsonDocument(entries).toJson(QJsonDocument::Compact));
    } catch (const FileError& error) {
        emit statusChanged(
            tr("The song history cannot be kept: %1").arg(QString::fromUtf8(error.what())));
    }
}

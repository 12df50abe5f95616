#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class Clock;

// A song a station announced, and when it was first heard.
struct SongHeard {
    QDateTime at;
    QString station;
    QString song;

    // "Song (Station, 18.12.2026 20:15)", as a line is copied.
    QString line() const;
    // Whether `text` is part of the song or the station, letter case ignored.
    bool matches(const QString& text) const;
};

// The songs the streams announced, most recent first, at most `Limit`, kept
// across runs in a file of the user's own (never in the channel database).
class SongHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int Limit = 1000;

    // Reads what `path` holds; a missing or unreadable file is an empty history.
    SongHistory(QString path, const Clock& clock, QObject* parent = nullptr);

    // $XDG_DATA_HOME/Orvanta/SongHistory.json
    static QString defaultPath();

    // Notes a song of `station`, unless it is the one noted last.
    void heard(const QString& station, const QString& song);
    const QList<SongHeard>& songs() const { return m_songs; }

signals:
    void changed();
    // The history could not be written; the songs stay for this run.
    void statusChanged(const QString& text);

private:
    void read();
    void write();

    QString m_path;
    const Clock& m_clock;
    QList<SongHeard> m_songs;
};

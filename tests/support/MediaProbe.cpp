/*
 * Runs the ffprobe and ffmpeg command-line tools on a media file and turns their output and exit
 * status into values a test can compare. Each function starts a process of its own, waits up to 20
 * seconds for it, and counts a timeout or a nonzero exit as failure.
 */
#include "MediaProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

Probed Probe(const QString& path) {
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {"-v", "error", "-show_format", "-show_streams", "-of", "json", path});
    if (!ffprobe.waitForFinished(20000) || ffprobe.exitCode() != 0)
        return {};
    const QJsonObject json = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Probed probed;
    const QJsonObject format = json.value("format").toObject();
    probed.format = format.value("format_name").toString();
    // ffprobe's JSON holds the duration as a string, so it is read as text first; a missing one
    // becomes 0.
    probed.duration = format.value("duration").toString().toDouble();
    for (const QJsonValue& stream : json.value("streams").toArray())
        probed.audioStreams += stream.toObject().value("codec_type").toString() == "audio";
    return probed;
}

double SoundHeld(const QString& path) {
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=duration_time",
                   "-of", "csv=p=0", path});
    if (!ffprobe.waitForFinished(20000) || ffprobe.exitCode() != 0)
        return 0;
    double seconds = 0;
    // The piece after the last newline is empty and converts to 0, so it adds nothing.
    for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n'))
        seconds += line.trimmed().toDouble();
    return seconds;
}

bool DecodesCleanly(const QString& path) {
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {"-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    // ffmpeg can report decoding errors and still exit with 0, so standard error must be empty as
    // well.
    return ffmpeg.waitForFinished(20000) && ffmpeg.exitCode() == 0 &&
           ffmpeg.readAllStandardError().trimmed().isEmpty();
}

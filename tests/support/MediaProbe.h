#pragma once

#include <QString>

// What ffprobe makes of a media file; an empty format when it cannot read it.
struct Probed {
    QString format;
    int audioStreams = 0;
    double duration = 0;
};

Probed Probe(const QString& path);

// How much sound the file holds: the sum of its first audio stream's packet durations, in
// seconds, whatever its header claims.
double SoundHeld(const QString& path);

// True when ffmpeg decodes the whole file without a single error.
bool DecodesCleanly(const QString& path);

/*
 * Plays one address at a time through libmpv and turns its events into states and Qt signals. play
 * stores the address, startLoad sends it and keeps the playlist entry's id in m_entry, where a
 * negative value means that nothing is open. libmpv's wakeup only queues drainEvents, so events
 * are handled on this object's thread; handleEvent and propertyChanged update the flags from which
 * settle derives the state. With a picture drawn into a view, loading waits for setRenderReady.
 */
#include "MpvPlayer.h"

#include "StationAddress.h"

#include <mpv/client.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

void setOption(mpv_handle* mpv, const char* name, const QString& value) {
    // An empty value leaves libmpv's own default in place.
    if (value.isEmpty())
        return;
    if (mpv_set_option_string(mpv, name, value.toUtf8().constData()) < 0)
        throw std::runtime_error(
            QCoreApplication::translate("MpvPlayer", "The media player does not accept %1=%2")
                .arg(name, value)
                .toStdString());
}

// Gives -1 when the result names no entry, the same value m_entry has while nothing is open.
qint64 entryIdOf(const mpv_node& result) {
    if (result.format != MPV_FORMAT_NODE_MAP)
        return -1;
    for (int i = 0; i < result.u.list->num; ++i) {
        if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
            result.u.list->values[i].format == MPV_FORMAT_INT64)
            return result.u.list->values[i].u.int64;
    }
    return -1;
}

// Radio streams name their song in ICY metadata, which libmpv keeps here.
constexpr char kStreamTitle[] = "metadata/by-key/icy-title";

// libmpv's own option names for the headers, set for one file only, so the
// next channel starts without them.
QList<std::pair<QByteArray, QByteArray>> fileOptions(const StreamHeaders& headers) {
    QList<std::pair<QByteArray, QByteArray>> options;
    if (!headers.userAgent.isEmpty())
        options.append({"user-agent", headers.userAgent.toUtf8()});
    if (!headers.referrer.isEmpty())
        options.append({"referrer", headers.referrer.toUtf8()});
    QList<FurtherHeader> fields = headers.further;
    // Origin has no option of its own here, so it travels in the general header list, ahead of the
    // further ones.
    if (!headers.origin.isEmpty())
        fields.prepend({QStringLiteral("Origin"), headers.origin});
    if (!fields.isEmpty()) {
        // A list option: a comma would start a second header.
        QByteArrayList escaped;
        // Backslashes are doubled first; the other way round, the one added before a comma would
        // be doubled too. The value "a,b" is sent as "a\,b", and a bare comma then only separates
        // headers.
        for (const auto& [name, value] : fields)
            escaped << (name + QStringLiteral(": ") + value)
                           .toUtf8()
                           .replace('\\', "\\\\")
                           .replace(',', "\\,");
        options.append({"http-header-fields", escaped.join(',')});
    }
    return options;
}

QString StringProperty(mpv_handle* mpv, const char* name) {
    // Null when the property is unavailable; that becomes an empty text, and mpv_free accepts
    // null.
    char* value = mpv_get_property_string(mpv, name);
    const QString text = QString::fromUtf8(value).trimmed();
    mpv_free(value);
    return text;
}

// A value of a map node; null when the map has no such key.
const mpv_node* valueOf(const mpv_node& map, const char* key) {
    // The pointer returned leads into the map itself, so it is valid only until the node's
    // contents are freed.
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

QString stringOf(const mpv_node& map, const char* key) {
    const mpv_node* value = valueOf(map, key);
    return value && value->format == MPV_FORMAT_STRING ? QString::fromUtf8(value->u.string)
                                                       : QString();
}

double doubleOf(const mpv_node& map, const char* key) {
    const mpv_node* value = valueOf(map, key);
    if (!value)
        return 0;
    // Takes a number in either of libmpv's formats; a missing key or another format gives 0.
    if (value->format == MPV_FORMAT_DOUBLE)
        return value->u.double_;
    return value->format == MPV_FORMAT_INT64 ? double(value->u.int64) : 0;
}

} // namespace

MpvPlayer::MpvPlayer(const Options& options, QObject* parent) : QObject(parent) {
    m_mpv = mpv_create();
    if (!m_mpv)
        throw std::runtime_error(tr("The media player cannot be created").toStdString());
    try {
        // With this output libmpv draws through its render API, so play must hold the load back
        // until the view is ready.
        m_drawsIntoView = options.videoOutput == QLatin1String("libmpv");
        setOption(m_mpv, "vo", options.videoOutput);
        setOption(m_mpv, "ao", options.audioOutput);
        // Keeps libmpv's core running without a file, so the same handle serves the next address
        // after a stop or an end.
        setOption(m_mpv, "idle", QStringLiteral("yes"));
        setOption(m_mpv, "input-default-bindings", QStringLiteral("no"));
        setOption(m_mpv, "osc", QStringLiteral("no"));
        setOption(m_mpv, "terminal", QStringLiteral("no"));
        setOption(m_mpv, "ytdl", QStringLiteral("no"));
        // The built-in overlay scripts start threads and fonts nobody sees here.
        setOption(m_mpv, "load-stats-overlay", QStringLiteral("no"));
        setOption(m_mpv, "load-osd-console", QStringLiteral("no"));
        setOption(m_mpv, "load-auto-profiles", QStringLiteral("no"));
        setOption(m_mpv, "network-timeout", QStringLiteral("20"));
        if (mpv_initialize(m_mpv) < 0)
            throw std::runtime_error(tr("The media player cannot be started").toStdString());
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle has to
        // be destroyed here.
        mpv_terminate_destroy(m_mpv);
        throw;
    }
    // The properties share the id 0 because propertyChanged tells them apart by name; one observed
    // here needs a branch there.
    mpv_observe_property(m_mpv, 0, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, kStreamTitle, MPV_FORMAT_STRING);
    // In whole seconds: libmpv then wakes the GUI thread once a second, not
    // at every frame.
    mpv_observe_property(m_mpv, 0, "time-pos", MPV_FORMAT_INT64);
    mpv_observe_property(m_mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, 0, "seekable", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, "track-list", MPV_FORMAT_NODE);
    mpv_observe_property(m_mpv, 0, "aid", MPV_FORMAT_INT64);
    // libmpv calls this from its own threads and forbids calls back into it from there, so the
    // work is only queued. drainEvents is found by name at run time, and renaming it would not
    // fail the build.
    mpv_set_wakeup_callback(
        m_mpv,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<MpvPlayer*>(self), "drainEvents",
                                      Qt::QueuedConnection);
        },
        this);
}

MpvPlayer::~MpvPlayer() {
    // Taken away first, so that no libmpv thread calls into an object that is being destroyed.
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    mpv_terminate_destroy(m_mpv);
}

double MpvPlayer::LoudnessFor(double volume) {
    // A power curve through (10, 50 %) and (100, 100 %).
    static const double exponent = std::log(0.5) / std::log(0.1);
    // The exponent is about 0.301: volume 10 gives 50, 50 gives about 81, and 0 stays 0.
    return 100.0 * std::pow(qBound(0.0, volume, 100.0) / 100.0, exponent);
}

void MpvPlayer::play(const QString& address, const StreamHeaders& headers) {
    m_address = address;
    m_headers = headers;
    // From here on, late events of the previous address no longer match and are ignored.
    m_entry = -1;
    m_lastError.clear();
    forgetOpenMedia();
    if (m_paused) {
        // libmpv keeps pausing into the next file.
        m_paused = false;
        int no = 0;
        mpv_set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &no);
    }
    // Set before the load, because a refusal in startLoad is reported only while the state is
    // still Opening.
    setState(State::Opening);
    // A further play before the view is ready just replaces the stored address, so only the last
    // one is loaded.
    if (m_drawsIntoView && !m_renderReady) {
        m_loadPending = true;
        return;
    }
    startLoad();
}

void MpvPlayer::startLoad() {
    m_loadPending = false;
    const QByteArray address = m_address.toUtf8();
    QString refused;
    if (!IsOpenableAddress(m_address))
        refused = tr("This kind of address cannot be opened");
    else if (const QString fault = StreamHeadersFault(m_headers); !fault.isEmpty())
        refused = fault;
    if (!refused.isEmpty()) {
        // The previous stream may still be running, as play sends no stop itself and no "replace"
        // follows a refusal.
        command({"stop"});
        // Said once the caller has finished starting the load, as for a
        // stream that does not open.
        QMetaObject::invokeMethod(
            this,
            [this, address = m_address, refused] {
                // Another address or a stop may have come before this runs; the refusal is then
                // out of date and dropped.
                if (m_address == address && m_state == State::Opening)
                    fail(refused);
            },
            Qt::QueuedConnection);
        return;
    }
    // Named arguments: their positions differ between libmpv versions.
    const QList<std::pair<QByteArray, QByteArray>> options = fileOptions(m_headers);
    std::vector<mpv_node> optionValues(options.size());
    std::vector<char*> optionKeys(options.size());
    for (qsizetype i = 0; i < options.size(); ++i) {
        optionKeys[i] = const_cast<char*>(options[i].first.constData());
        optionValues[i].format = MPV_FORMAT_STRING;
        optionValues[i].u.string = const_cast<char*>(options[i].second.constData());
    }
    mpv_node_list optionList{int(options.size()), optionValues.data(), optionKeys.data()};
    mpv_node values[4] = {};
    char* keys[4] = {const_cast<char*>("name"), const_cast<char*>("url"),
                     const_cast<char*>("flags"), const_cast<char*>("options")};
    values[0].format = values[1].format = values[2].format = MPV_FORMAT_STRING;
    values[0].u.string = const_cast<char*>("loadfile");
    values[1].u.string = const_cast<char*>(address.constData());
    values[2].u.string = const_cast<char*>("replace");
    values[3].format = MPV_FORMAT_NODE_MAP;
    values[3].u.list = &optionList;
    // Without headers only the first three arguments are sent, and "options" is left out.
    mpv_node_list argList{options.isEmpty() ? 3 : 4, values, keys};
    mpv_node request{};
    request.format = MPV_FORMAT_NODE_MAP;
    request.u.list = &argList;
    mpv_node result{};
    if (mpv_command_node(m_mpv, &request, &result) < 0) {
        fail(tr("The address cannot be opened"));
        return;
    }
    // libmpv (0.33 and later) names the playlist entry the load made.
    m_entry = entryIdOf(result);
    mpv_free_node_contents(&result);
}

void MpvPlayer::replay() {
    if (m_address.isEmpty() || IsActive(m_state))
        return;
    // play receives references to the very members it assigns; assigning them to themselves
    // changes nothing.
    play(m_address, m_headers);
}

void MpvPlayer::stop() {
    // A call into libmpv waits for its core; skip it when nothing is open.
    const bool open = m_entry >= 0;
    // Cleared before the command, so the end event that follows is ignored and Stopped is set here
    // alone. Without clearing m_loadPending, setRenderReady would start a stream already stopped.
    m_entry = -1;
    m_loadPending = false;
    forgetOpenMedia();
    if (open)
        command({"stop"});
    // A player still Idle stays so, while a Failed one becomes Stopped.
    if (m_state != State::Idle)
        setState(State::Stopped);
}

void MpvPlayer::pause() {
    if (!IsActive(m_state) || m_paused)
        return;
    // Set at once, not when libmpv reports the change; the later event then finds the same value
    // and alters nothing.
    m_paused = true;
    int yes = 1;
    mpv_set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &yes);
    settle();
}

void MpvPlayer::resume() {
    if (!m_paused)
        return;
    m_paused = false;
    int no = 0;
    mpv_set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &no);
    settle();
}

void MpvPlayer::seek(double seconds) {
    // The temporary number text lives to the end of the statement, which covers the call.
    if (m_entry >= 0)
        command({"seek", QByteArray::number(seconds).constData(), "absolute"});
}

void MpvPlayer::seekBy(double seconds) {
    if (m_entry >= 0)
        command({"seek", QByteArray::number(seconds).constData(), "relative"});
}

void MpvPlayer::command(std::initializer_list<const char*> arguments) {
    std::vector<const char*> args(arguments);
    // mpv_command finds the end of its arguments by a null pointer.
    args.push_back(nullptr);
    mpv_command(m_mpv, args.data());
}

void MpvPlayer::setVolume(double volume) {
    m_volume = qBound(0.0, volume, 100.0);
    // m_volume keeps the value as set while libmpv gets the curved one: setVolume(10) makes
    // loudness() about 50.
    double loudness = LoudnessFor(m_volume);
    mpv_set_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &loudness);
}

double MpvPlayer::loudness() const {
    double loudness = 0;
    mpv_get_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &loudness);
    return loudness;
}

QList<MpvPlayer::SeekRange> MpvPlayer::seekableRanges() const {
    QList<SeekRange> ranges;
    if (m_entry < 0)
        return ranges;
    mpv_node cache{};
    // libmpv has no cache state to give for some streams; the list is then empty.
    if (mpv_get_property(m_mpv, "demuxer-cache-state", MPV_FORMAT_NODE, &cache) < 0)
        return ranges;
    if (const mpv_node* list = valueOf(cache, "seekable-ranges");
        list && list->format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < list->u.list->num; ++i)
            ranges.append({doubleOf(list->u.list->values[i], "start"),
                           doubleOf(list->u.list->values[i], "end")});
    }
    // The ranges hold copied numbers, so the node can be freed before they are returned.
    mpv_free_node_contents(&cache);
    return ranges;
}

void MpvPlayer::setAudioTrack(qint64 id) {
    // m_audioTrack is not touched here: it follows when libmpv reports the new "aid".
    mpv_set_property(m_mpv, "aid", MPV_FORMAT_INT64, &id);
}

void MpvPlayer::setRenderReady() {
    m_renderReady = true;
    // Starts a load that play held back; later ones go out at once.
    if (m_loadPending)
        startLoad();
}

void MpvPlayer::drainEvents() {
    // One wakeup can stand for several events, so the queue is emptied. The timeout of 0 keeps
    // this from blocking, and each event is handled before the next wait, which invalidates it.
    while (m_mpv) {
        mpv_event* event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_FILE_LOADED:
        // Needs an open entry that is still opening, and m_loaded makes opened() come once for
        // each load.
        if (m_entry >= 0 && m_state == State::Opening && !m_loaded) {
            m_loaded = true;
            // A title the stream sent while it opened came before this.
            setStreamTitle(StringProperty(m_mpv, kStreamTitle));
            // "no" for a video track of its own, "yes" for a song's picture,
            // nothing without a video track.
            m_hasVideo = StringProperty(m_mpv, "current-tracks/video/image") == QLatin1String("no");
            emit opened();
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (m_entry >= 0 && IsActive(m_state) && m_loaded) {
            // Data is now really being shown, not just opened; settle can go from Opening to
            // Playing.
            m_started = true;
            settle();
        }
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        propertyChanged(property->name, property->format, property->data);
        break;
    }
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (m_entry < 0 || end->playlist_entry_id != m_entry)
            break; // the end of an address played before
        // Cleared before the signals below, so property changes still queued for this entry find
        // nothing open.
        m_entry = -1;
        forgetOpenMedia();
        if (end->reason == MPV_END_FILE_REASON_ERROR)
            fail(QString::fromUtf8(mpv_error_string(end->error)));
        else
            setState(State::Stopped); // its end, or stopped
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::propertyChanged(const char* name, int format, void* data) {
    // The format is checked before the data is read, because an unavailable property comes without
    // a value.
    const bool flag = format == MPV_FORMAT_FLAG && *static_cast<int*>(data) != 0;
    // Only the open stream's own values count; one of the address before may
    // still be on its way.
    const bool open = m_entry >= 0 && IsActive(m_state) && m_loaded;
    if (qstrcmp(name, kStreamTitle) == 0) {
        if (open)
            setStreamTitle(format == MPV_FORMAT_STRING
                               ? QString::fromUtf8(*static_cast<char**>(data)).trimmed()
                               : QString());
    } else if (qstrcmp(name, "paused-for-cache") == 0) {
        // Kept even when no stream is open; settle itself does nothing then.
        m_pausedForCache = flag;
        settle();
    } else if (qstrcmp(name, "pause") == 0) {
        // Also a pause libmpv makes itself.
        m_paused = flag;
        settle();
    } else if (qstrcmp(name, "time-pos") == 0) {
        // Without an open stream the position counts as 0, so a late value of the previous address
        // is not shown.
        const double position =
            open && format == MPV_FORMAT_INT64 ? double(*static_cast<int64_t*>(data)) : 0.0;
        if (position != m_position) {
            m_position = position;
            emit positionChanged(m_position);
        }
    } else if (qstrcmp(name, "duration") == 0) {
        const double duration =
            open && format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(data) : 0.0;
        if (duration != m_duration) {
            m_duration = duration;
            emit durationChanged(m_duration);
        }
    } else if (qstrcmp(name, "seekable") == 0) {
        // Ignored while nothing is open; forgetOpenMedia reports the change back to false.
        if (open && flag != m_seekable) {
            m_seekable = flag;
            emit seekableChanged(m_seekable);
        }
    } else if (qstrcmp(name, "track-list") == 0) {
        if (format == MPV_FORMAT_NODE)
            readTracks(*static_cast<mpv_node*>(data));
    } else if (qstrcmp(name, "aid") == 0) {
        // With no audio track selected the value is not a number, and 0 stands for that.
        const qint64 track = format == MPV_FORMAT_INT64 ? *static_cast<int64_t*>(data) : 0;
        if (track != m_audioTrack) {
            m_audioTrack = track;
            emit audioTracksChanged();
        }
    }
}

void MpvPlayer::readTracks(const mpv_node& list) {
    QList<AudioTrack> tracks;
    if (list.format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < list.u.list->num; ++i) {
            const mpv_node& track = list.u.list->values[i];
            if (stringOf(track, "type") == QLatin1String("audio"))
                tracks.append({qint64(doubleOf(track, "id")), stringOf(track, "title"),
                               stringOf(track, "lang")});
        }
    }
    // libmpv also reports the list when video or subtitle tracks change, so listeners hear only of
    // a real difference in audio.
    if (tracks == m_audioTracks)
        return;
    m_audioTracks = tracks;
    emit audioTracksChanged();
}

void MpvPlayer::forgetOpenMedia() {
    // The flags fall before any signal goes out, so a slot does not meet the old stream's state.
    // The audio tracks are not reset here; they follow libmpv's own reports.
    m_loaded = false;
    m_started = false;
    m_hasVideo = false;
    setStreamTitle({});
    if (m_position != 0) {
        m_position = 0;
        emit positionChanged(0);
    }
    if (m_duration != 0) {
        m_duration = 0;
        emit durationChanged(0);
    }
    if (m_seekable) {
        m_seekable = false;
        emit seekableChanged(false);
    }
}

void MpvPlayer::settle() {
    if (m_entry < 0 || !IsActive(m_state))
        return;
    // A pause outranks the rest. Otherwise a started stream that runs out of cache goes from
    // Playing back to Opening, and returns once the cache has filled.
    if (m_paused)
        setState(State::Paused);
    else
        setState(m_started && !m_pausedForCache ? State::Playing : State::Opening);
}

void MpvPlayer::fail(const QString& error) {
    // Stored first, so a slot on stateChanged can already read the error; failed comes after the
    // state.
    m_lastError = error;
    setState(State::Failed);
    emit failed(m_lastError);
}

void MpvPlayer::setStreamTitle(const QString& title) {
    if (title == m_streamTitle)
        return;
    m_streamTitle = title;
    emit streamTitleChanged(m_streamTitle);
}

void MpvPlayer::setState(State state) {
    // Lets settle run after every event without repeating stateChanged for a state already set.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

#include "MpvPlayer.h"

#include "StationAddress.h"

#include <mpv/client.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <stdexcept>
#include <vector>

namespace {

void setOption(mpv_handle* mpv, const char* name, const QString& value) {
    if (value.isEmpty())
        return;
    if (mpv_set_option_string(mpv, name, value.toUtf8().constData()) < 0)
        throw std::runtime_error(
            QCoreApplication::translate("MpvPlayer", "The media player does not accept %1=%2")
                .arg(name, value)
                .toStdString());
}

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
    if (!headers.origin.isEmpty())
        fields.prepend({QStringLiteral("Origin"), headers.origin});
    if (!fields.isEmpty()) {
        // A list option: a comma would start a second header.
        QByteArrayList escaped;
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
    char* value = mpv_get_property_string(mpv, name);
    const QString text = QString::fromUtf8(value).trimmed();
    mpv_free(value);
    return text;
}

} // namespace

MpvPlayer::MpvPlayer(const Options& options, QObject* parent) : QObject(parent) {
    m_mpv = mpv_create();
    if (!m_mpv)
        throw std::runtime_error(tr("The media player cannot be created").toStdString());
    try {
        m_drawsIntoView = options.videoOutput == QLatin1String("libmpv");
        setOption(m_mpv, "vo", options.videoOutput);
        setOption(m_mpv, "ao", options.audioOutput);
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
        mpv_terminate_destroy(m_mpv);
        throw;
    }
    mpv_observe_property(m_mpv, 0, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 0, kStreamTitle, MPV_FORMAT_STRING);
    mpv_set_wakeup_callback(
        m_mpv,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<MpvPlayer*>(self), "drainEvents",
                                      Qt::QueuedConnection);
        },
        this);
}

MpvPlayer::~MpvPlayer() {
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    mpv_terminate_destroy(m_mpv);
}

void MpvPlayer::load(const QString& address) {
    m_address = address;
    m_entry = -1;
    m_hasVideo = false;
    m_lastError.clear();
    setStreamTitle({});
    setPhase(Phase::Opening);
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
        const char* stop[] = {"stop", nullptr};
        mpv_command(m_mpv, stop);
        // Said once the caller has finished starting the load, as for a
        // stream that does not open.
        QMetaObject::invokeMethod(
            this,
            [this, address = m_address, refused] {
                if (m_address == address && m_phase == Phase::Opening)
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
    mpv_node_list argList{options.isEmpty() ? 3 : 4, values, keys};
    mpv_node command{};
    command.format = MPV_FORMAT_NODE_MAP;
    command.u.list = &argList;
    mpv_node result{};
    if (mpv_command_node(m_mpv, &command, &result) < 0) {
        fail(tr("The address cannot be opened"));
        return;
    }
    // libmpv (0.33 and later) names the playlist entry the load made.
    m_entry = entryIdOf(result);
    mpv_free_node_contents(&result);
}

void MpvPlayer::play() {
    if (m_address.isEmpty())
        return;
    if (m_phase == Phase::Opening || m_phase == Phase::Buffering || m_phase == Phase::Playing)
        return;
    load(m_address);
}

void MpvPlayer::stop() {
    // A call into libmpv waits for its core; skip it when nothing is open.
    const bool open = m_entry >= 0;
    m_entry = -1;
    m_hasVideo = false;
    m_loadPending = false;
    setStreamTitle({});
    if (open) {
        const char* args[] = {"stop", nullptr};
        mpv_command(m_mpv, args);
    }
    if (m_phase != Phase::Idle)
        setPhase(Phase::Stopped);
}

void MpvPlayer::setVolume(double percent) {
    double volume = qBound(0.0, percent, 100.0);
    mpv_set_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &volume);
}

double MpvPlayer::volume() const {
    double volume = 0;
    mpv_get_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &volume);
    return volume;
}

void MpvPlayer::setRenderReady() {
    m_renderReady = true;
    if (m_loadPending)
        startLoad();
}

void MpvPlayer::drainEvents() {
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
        if (m_entry >= 0 && m_phase == Phase::Opening) {
            // A title the stream sent while it opened came before this.
            setStreamTitle(StringProperty(m_mpv, kStreamTitle));
            // "no" for a video track of its own, "yes" for a song's picture,
            // nothing without a video track.
            m_hasVideo = StringProperty(m_mpv, "current-tracks/video/image") == QLatin1String("no");
            emit opened();
            setPhase(Phase::Buffering);
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (m_entry >= 0 && (m_phase == Phase::Buffering || m_phase == Phase::Playing))
            setPhase(m_pausedForCache ? Phase::Buffering : Phase::Playing);
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        if (qstrcmp(property->name, kStreamTitle) == 0) {
            // Only the open stream's own titles; one of the address before
            // may still be on its way.
            if (m_entry >= 0 && (m_phase == Phase::Buffering || m_phase == Phase::Playing))
                setStreamTitle(
                    property->format == MPV_FORMAT_STRING
                        ? QString::fromUtf8(*static_cast<char**>(property->data)).trimmed()
                        : QString());
            break;
        }
        if (qstrcmp(property->name, "paused-for-cache") != 0)
            break;
        m_pausedForCache =
            property->format == MPV_FORMAT_FLAG && *static_cast<int*>(property->data) != 0;
        if (m_entry >= 0 && (m_phase == Phase::Buffering || m_phase == Phase::Playing))
            setPhase(m_pausedForCache ? Phase::Buffering : Phase::Playing);
        break;
    }
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (m_entry < 0 || end->playlist_entry_id != m_entry)
            break; // the end of an address played before
        m_entry = -1;
        m_hasVideo = false;
        setStreamTitle({});
        if (end->reason == MPV_END_FILE_REASON_ERROR) {
            fail(QString::fromUtf8(mpv_error_string(end->error)));
        } else if (end->reason == MPV_END_FILE_REASON_EOF) {
            setPhase(Phase::Ended);
        } else {
            setPhase(Phase::Stopped);
        }
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::fail(const QString& error) {
    m_lastError = error;
    setPhase(Phase::Failed);
    emit failed(m_lastError);
}

void MpvPlayer::setStreamTitle(const QString& title) {
    if (title == m_streamTitle)
        return;
    m_streamTitle = title;
    emit streamTitleChanged(m_streamTitle);
}

void MpvPlayer::setPhase(Phase phase) {
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

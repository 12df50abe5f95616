#pragma once

#include "StreamHeaders.h"

#include <QList>
#include <QObject>
#include <QString>
#include <initializer_list>

struct mpv_handle;
struct mpv_event;
struct mpv_node;

// The one player over libmpv. It plays one address at a time and says
// where that address is in its life by one state, on the GUI thread.
class MpvPlayer : public QObject {
    Q_OBJECT
public:
    struct Options {
        // "libmpv" draws into an MpvVideoView; "null" shows nothing.
        QString videoOutput = QStringLiteral("libmpv");
        QString audioOutput; // empty: libmpv's choice
    };

    // Opening lasts from the request until the first picture or sound, and
    // comes back while a stalled stream fills its cache again. The end of a
    // file counts as stopped.
    enum class State { Idle, Opening, Playing, Paused, Stopped, Failed };
    Q_ENUM(State)

    struct AudioTrack {
        qint64 id = 0;
        QString title;
        QString language;
        bool operator==(const AudioTrack&) const = default;
    };
    // A stretch of the stream one may seek in, in seconds.
    struct SeekRange {
        double start = 0;
        double end = 0;
    };

    // Whether a channel counts as on its way or playing in this state.
    static bool IsActive(State state) {
        return state == State::Opening || state == State::Playing || state == State::Paused;
    }
    // The loudness in percent for a volume on the viewer's scale of 0 to
    // 100: 0 is silent, 10 (the start volume) half loud, 100 full, and the
    // whole scale stays of use.
    static double LoudnessFor(double volume);

    // Throws std::runtime_error when libmpv cannot be set up.
    explicit MpvPlayer(const Options& options, QObject* parent = nullptr);
    ~MpvPlayer() override;

    bool drawsIntoView() const { return m_drawsIntoView; }
    mpv_handle* handle() const { return m_mpv; }

    // Starts opening at once, with these headers on its requests (libmpv's
    // per-file "user-agent", "referrer" and "http-header-fields"); headers
    // that could carry a line break or another control character fail the
    // address with the reason instead. Events of the address played before
    // are dropped from here on, so a late end of the old stream cannot
    // reach the new one.
    void play(const QString& address, const StreamHeaders& headers = {});
    // Opens the last address again unless it is already on its way.
    void replay();
    void stop();
    void pause();
    void resume();
    // Seconds from the start, or from where it plays now.
    void seek(double seconds);
    void seekBy(double seconds);

    // On the viewer's scale, 0 to 100 (see LoudnessFor).
    void setVolume(double volume);
    double volume() const { return m_volume; }
    // The loudness in percent, as libmpv has it now.
    double loudness() const;

    State state() const { return m_state; }
    const QString& address() const { return m_address; }
    const StreamHeaders& headers() const { return m_headers; }
    const QString& lastError() const { return m_lastError; }
    // Whether what is open shows moving pictures (a cover picture of a
    // song does not count); false while nothing is open.
    bool hasVideo() const { return m_hasVideo; }
    // The song a radio stream names in its metadata ("Artist - Title");
    // empty while none is known, and again once the stream stops.
    const QString& streamTitle() const { return m_streamTitle; }
    // Where it plays, in whole seconds as libmpv reports them; 0 while
    // nothing is open.
    double position() const { return m_position; }
    // The length of a file; 0 for a live stream and while nothing is open.
    double duration() const { return m_duration; }
    bool seekable() const { return m_seekable; }
    // What of the stream is in the cache to seek in, read when asked (the
    // cache changes too often to follow).
    QList<SeekRange> seekableRanges() const;
    QList<AudioTrack> audioTracks() const { return m_audioTracks; }
    // The audio track that plays; 0 for none.
    qint64 audioTrack() const { return m_audioTrack; }
    void setAudioTrack(qint64 id);

    // With an MpvVideoView, video can only start once the view has its
    // drawing context; a play before that waits for it.
    void setRenderReady();

signals:
    void stateChanged(MpvPlayer::State state);
    // The media is open: the address was reached and its streams are known.
    void opened();
    void failed(const QString& reason);
    void streamTitleChanged(const QString& title);
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    void seekableChanged(bool seekable);
    void audioTracksChanged();

private:
    Q_INVOKABLE void drainEvents();
    void handleEvent(const mpv_event& event);
    void propertyChanged(const char* name, int format, void* data);
    void setState(State state);
    // The state while the address is open: playing, paused or filling its
    // cache.
    void settle();
    void fail(const QString& error);
    void startLoad();
    void command(std::initializer_list<const char*> arguments);
    void setStreamTitle(const QString& title);
    void readTracks(const mpv_node& list);
    void forgetOpenMedia();

    mpv_handle* m_mpv = nullptr;
    bool m_drawsIntoView = false;
    bool m_renderReady = false;
    bool m_loadPending = false;
    QString m_address;
    StreamHeaders m_headers;
    QString m_lastError;
    QString m_streamTitle;
    bool m_hasVideo = false;
    State m_state = State::Idle;
    bool m_pausedForCache = false;
    bool m_paused = false;
    // Whether the address opened, and whether the first picture or sound came since the address
    // opened.
    bool m_loaded = false;
    bool m_started = false;
    double m_volume = 100;
    double m_position = 0;
    double m_duration = 0;
    bool m_seekable = false;
    QList<AudioTrack> m_audioTracks;
    qint64 m_audioTrack = 0;
    // Playlist entry of the current address; -1 while none is accepted.
    qint64 m_entry = -1;
};

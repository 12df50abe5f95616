#pragma once

#include "StreamHeaders.h"

#include <QObject>
#include <QString>

struct mpv_handle;
struct mpv_event;

// One libmpv player. It reports where the current address is in its life
// (opening, buffering, playing, ended, failed, stopped) on the GUI thread;
// the control adapters turn that into their own state numbers.
class MpvPlayer : public QObject {
    Q_OBJECT
public:
    struct Options {
        // "libmpv" draws into an MpvVideoView; "null" shows nothing.
        QString videoOutput = QStringLiteral("libmpv");
        QString audioOutput; // empty: libmpv's choice
    };

    enum class Phase { Idle, Opening, Buffering, Playing, Ended, Failed, Stopped };
    Q_ENUM(Phase)

    // Throws std::runtime_error when libmpv cannot be set up.
    explicit MpvPlayer(const Options& options, QObject* parent = nullptr);
    ~MpvPlayer() override;

    bool drawsIntoView() const { return m_drawsIntoView; }
    mpv_handle* handle() const { return m_mpv; }

    // Starts opening at once. Events of the address played before are
    // dropped from here on, so a late end of the old stream cannot reach the
    // new one.
    void load(const QString& address);
    // The headers every later load sends with its requests (libmpv's
    // per-file "user-agent", "referrer" and "http-header-fields"); a load
    // whose headers could carry a line break or another control character
    // fails with the reason instead.
    void setStreamHeaders(const StreamHeaders& headers) { m_headers = headers; }
    const StreamHeaders& streamHeaders() const { return m_headers; }
    // Opens the last address again unless it is already on its way.
    void play();
    void stop();
    // Loudness in percent, 0 to 100.
    void setVolume(double percent);
    double volume() const;

    Phase phase() const { return m_phase; }
    const QString& address() const { return m_address; }
    const QString& lastError() const { return m_lastError; }
    // Whether what is open shows moving pictures (a cover picture of a
    // song does not count); false while nothing is open.
    bool hasVideo() const { return m_hasVideo; }
    // The song a radio stream names in its metadata ("Artist - Title");
    // empty while none is known, and again once the stream stops.
    const QString& streamTitle() const { return m_streamTitle; }

    // With an MpvVideoView, video can only start once the view has its
    // drawing context; a load before that waits for it.
    void setRenderReady();

signals:
    void phaseChanged(MpvPlayer::Phase phase);
    // The media is open: the address was reached and its streams are known.
    void opened();
    void failed(const QString& reason);
    void streamTitleChanged(const QString& title);

private:
    Q_INVOKABLE void drainEvents();
    void handleEvent(const mpv_event& event);
    void setPhase(Phase phase);
    void fail(const QString& error);
    void startLoad();
    void setStreamTitle(const QString& title);

    mpv_handle* m_mpv = nullptr;
    bool m_drawsIntoView = false;
    bool m_renderReady = false;
    bool m_loadPending = false;
    QString m_address;
    StreamHeaders m_headers;
    QString m_lastError;
    QString m_streamTitle;
    bool m_hasVideo = false;
    Phase m_phase = Phase::Idle;
    bool m_pausedForCache = false;
    // Playlist entry of the current address; -1 while none is accepted.
    qint64 m_entry = -1;
};

/*
 * Runs one libvlc player and turns its callbacks into a state that an event loop can wait for.
 * start() builds instance, media and player in that order; from then on libvlc's threads call
 * onEvent and onLog, which report through moveTo. The owner waits on fd(), calls takeNotice() and
 * then reads state(). start() is meant for one call per object, since it overwrites the handles
 * that the destructor releases.
 */
#include "Recording.h"

#include <vlc/vlc.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

// Non-blocking, so takeNotice() returns at once when nothing is pending.
Recording::Recording() : m_notice(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Recording::~Recording() {
    // The callbacks hold a pointer to this object and write to m_notice. Playback therefore ends
    // first, the log callback is removed before the instance goes, and the descriptor is closed
    // last.
    stop();
    if (m_player)
        libvlc_media_player_release(m_player);
    if (m_media)
        libvlc_media_release(m_media);
    if (m_instance) {
        libvlc_log_unset(m_instance);
        libvlc_release(m_instance);
    }
    if (m_notice >= 0)
        close(m_notice);
}

bool Recording::start(const StreamAddress& address, const QString& chain,
                      const StreamHeaders& headers) {
    // No vlcrc of the user's, and null outputs in case a chain ever asks to show or play.
    const std::array arguments{"--ignore-config", "--aout=adummy", "--vout=dummy",
                               "--no-metadata-network-access"};
    // When a later step fails, the handles made so far stay in the members and the destructor
    // releases them.
    m_instance = libvlc_new(static_cast<int>(arguments.size()), arguments.data());
    if (!m_instance) {
        const char* reason = libvlc_errmsg();
        m_error = QStringLiteral("libvlc cannot start") +
                  (reason ? QStringLiteral(": ") + QString::fromUtf8(reason) : QString());
        return false;
    }
    libvlc_log_set(m_instance, &Recording::onLog, this);

    m_media = address.location.isEmpty()
                  ? libvlc_media_new_path(m_instance, address.path.constData())
                  : libvlc_media_new_location(m_instance, address.location.constData());
    if (!m_media) {
        m_error = QStringLiteral("libvlc cannot take the address");
        return false;
    }
    libvlc_media_add_option(m_media, (QStringLiteral(":sout=") + chain).toUtf8().constData());
    // The command line refused values holding control characters.
    if (!headers.referrer.isEmpty())
        libvlc_media_add_option(
            m_media, (QStringLiteral(":http-referrer=") + headers.referrer).toUtf8().constData());
    if (!headers.userAgent.isEmpty())
        libvlc_media_add_option(
            m_media,
            (QStringLiteral(":http-user-agent=") + headers.userAgent).toUtf8().constData());

    m_player = libvlc_media_player_new_from_media(m_media);
    if (!m_player) {
        m_error = QStringLiteral("libvlc cannot make a player");
        return false;
    }
    // Attached before playback starts, so that an early event cannot be missed.
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(m_player);
    for (const libvlc_event_e type : {libvlc_MediaPlayerPlaying, libvlc_MediaPlayerEndReached,
                                      libvlc_MediaPlayerEncounteredError})
        libvlc_event_attach(events, type, &Recording::onEvent, this);
    if (libvlc_media_player_play(m_player) != 0) {
        m_error = QStringLiteral("libvlc cannot start the stream");
        return false;
    }
    return true;
}

void Recording::stop() {
    // There is no player when start() failed early or never ran, and the destructor calls this in
    // that case too.
    if (m_player)
        libvlc_media_player_stop(m_player);
}

void Recording::takeNotice() {
    eventfd_t count = 0;
    // Reading sets the counter back to zero, so several notices merge into one. Take the notice
    // before reading the state: a change in between then makes the descriptor readable again.
    eventfd_read(m_notice, &count);
}

QString Recording::error() const {
    const std::lock_guard lock(m_errorLock);
    return m_error;
}

void Recording::moveTo(State state) {
    // The first end decides: an error may be followed by an end of stream, never undone by it.
    State current = m_state.load();
    // A failed exchange reloads current, so the loop judges the new value afresh. If Failed is
    // already set, a late Ended finds neither Opening nor Playing and changes nothing.
    while ((current == State::Opening || current == State::Playing) && current != state &&
           !m_state.compare_exchange_weak(current, state)) {
    }
    // Written even when the state stayed the same, so a wake-up alone does not prove a change.
    eventfd_write(m_notice, 1);
}

void Recording::onEvent(const libvlc_event_t* event, void* self) {
    auto* recording = static_cast<Recording*>(self);
    switch (event->type) {
    case libvlc_MediaPlayerPlaying:
        recording->moveTo(State::Playing);
        break;
    case libvlc_MediaPlayerEndReached:
        recording->moveTo(State::Ended);
        break;
    case libvlc_MediaPlayerEncounteredError:
        recording->moveTo(State::Failed);
        break;
    default:
        break;
    }
}

void Recording::onLog(void* self, int level, const libvlc_log_t* context, const char* format,
                      va_list arguments) {
    if (level < LIBVLC_ERROR)
        return;
    // A longer message is cut to 1023 bytes, and simplified() folds its line breaks into spaces.
    std::array<char, 1024> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    const QString message = QString::fromUtf8(text.data()).simplified();
    auto* recording = static_cast<Recording*>(self);
    // libvlc's file output only logs a failed write and goes on, and the muxer would later
    // write a header for everything it was given: the first error of the output ends the
    // recording, before more is lost.
    const char* type = nullptr;
    const char* header = nullptr;
    uintptr_t id = 0;
    libvlc_log_get_object(context, &type, &header, &id);
    const bool output = type && std::strcmp(type, "access out") == 0;
    {
        // The lock keeps flag and text in step. With a general error A, then output errors B and
        // C, A is stored, B replaces it and C is dropped.
        const std::lock_guard lock(recording->m_errorLock);
        if (output && !recording->m_outputFailed.exchange(true))
            recording->m_error = message;
        else if (recording->m_error.isEmpty())
            recording->m_error = message;
        else
            return;
    }
    // Comes after the flag and the text are set, so whoever sees the Failed made here also finds
    // its reason.
    if (output)
        recording->moveTo(State::Failed);
}

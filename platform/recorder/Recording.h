#pragma once

#include "StreamAddress.h"
#include "StreamHeaders.h"

#include <QString>
#include <vlc/vlc.h>

#include <atomic>
#include <mutex>

// One stream recorded through libvlc: no window, no sound, no interface; the stream output
// chain decides where the stream goes.
class Recording {
public:
    enum class State { Opening, Playing, Ended, Failed };

    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Starts libvlc and the stream; false, with error(), when libvlc itself cannot start.
    // Each of `headers` goes with the stream's requests.
    bool start(const StreamAddress& address, const QString& chain,
               const StreamHeaders& headers = {});
    // Stops the stream: libvlc closes its outputs, and so the muxer finishes the file,
    // before this returns.
    void stop();

    // Readable whenever the state has changed; takeNotice() clears it.
    int fd() const { return m_notice; }
    void takeNotice();
    State state() const { return m_state.load(); }

    // Why the recording failed, in libvlc's words: the output's first error when the file
    // could not be written, else libvlc's first error message.
    QString error() const;
    // True when the recording failed because the file could not be written.
    bool outputFailed() const { return m_outputFailed.load(); }

private:
    static void onEvent(const libvlc_event_t* event, void* self);
    static void onLog(void* self, int level, const libvlc_log_t* context, const char* format,
                      va_list arguments);
    void moveTo(State state);

    libvlc_instance_t* m_instance = nullptr;
    libvlc_media_t* m_media = nullptr;
    libvlc_media_player_t* m_player = nullptr;
    int m_notice = -1;
    std::atomic<State> m_state{State::Opening};
    std::atomic<bool> m_outputFailed{false};
    mutable std::mutex m_errorLock;
    QString m_error;
};

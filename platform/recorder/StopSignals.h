#pragma once

// SIGTERM and SIGINT as a readable file descriptor instead of asynchronous handlers. Made
// first thing in main, before libvlc starts its threads, so that every thread inherits the
// blocked mask and no libvlc thread is interrupted by them.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int fd() const { return m_fd; }
    // Takes one pending signal off fd; true when there was one.
    bool take();

private:
    int m_fd = -1;
};

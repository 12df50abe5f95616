#pragma once

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <vector>

// Time and the middle of repeated runs, for the benchmarks' figures.
using SteadyClock = std::chrono::steady_clock;

inline double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Processor time, user and system, in milliseconds.
inline double processorMilliseconds(const rusage& usage) {
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// The same of `who`: RUSAGE_SELF, RUSAGE_THREAD, or RUSAGE_CHILDREN (those
// that have ended and been waited for).
inline double processorMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return processorMilliseconds(usage);
}

#pragma once

#include "ProbeArguments.h"

#include <cstddef>
#include <functional>

// The probe program as a server of probes ("prober --serve"): the scanner
// starts it once and asks it for one probe per address. Each probe is a
// process of its own, forked from the server with every library already
// loaded and set up, so it starts at a fraction of a program start's cost.
// It then runs as "prober ADDRESS --verdict NAME" does, with that command
// line shown, until it ends or is killed.
//
// Lines from the scanner on standard input:
//   probe TOKEN NAME ADDRESS   (ADDRESS percent-encoded)
//   probe TOKEN NAME ADDRESS REFERRER USER-AGENT ORIGIN [FURTHER]
//                              (each percent-encoded, empty when not sent;
//                              FURTHER the other headers, a "Name: value"
//                              line each)
//   kill TOKEN
// Lines to it on standard output:
//   started TOKEN PID
//   ended TOKEN                (the probe has ended and cannot write any more)
//   refused TOKEN              (no probe: the line is longer than
//                              kLongestRequest or its verdict name is refused)
// At the end of its input the server kills every probe still running,
// waits for them and exits; it dies with the scanner, and its probes with it.
// A server that cannot fork a probe ends the same way: the scanner sees it
// gone and starts another.
// A line this long holds no address a player could open; longer ones are
// dropped, read to their end, and refused.
inline constexpr std::size_t kLongestRequest = 1024 * 1024;

// Runs one probe: `argv` holds the program's name only.
using ProbeMain = std::function<int(char** argv, const ProbeRequest& request)>;
int ServeProbes(char** argv, const ProbeMain& probe);

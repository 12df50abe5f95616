#pragma once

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
//   probe TOKEN NAME ADDRESS REFERRER USER-AGENT ORIGIN
//                              (each percent-encoded, empty when not sent)
//   kill TOKEN
// Lines to it on standard output:
//   started TOKEN PID
//   ended TOKEN                (the probe has ended and cannot write any more)
// At the end of its input the server kills every probe still running,
// waits for them and exits; it dies with the scanner, and its probes with it.
using ProbeMain = std::function<int(int argc, char** argv)>;
int ServeProbes(char** argv, const ProbeMain& probe);

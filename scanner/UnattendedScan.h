#pragma once

struct ScannerServices;

// "sweeper --scan": scans the channel database at once without asking
// anything, for a timer or cron. Prints one line per address (verdict, time
// taken, the address as `PrintableAddress` shows it) and a summary, then
// writes the database back. Returns 0 when the scan ran to its end, 1 when
// it was asked to stop or halted because the probes could not be kept
// running (the marks made are kept; a halt is said on standard error), 2
// when the database cannot be opened, is in use, or cannot be marked or
// written back, 3 when the scan ran to its end but found no network and so
// marked nothing: a scan to repeat once there is one.
int RunUnattendedScan(const ScannerServices& services);

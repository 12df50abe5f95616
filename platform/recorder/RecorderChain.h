#pragma once

#include <QString>

// The stream output chain that tells the recorder program (Plugins/vlc) where to record,
// shared by the viewer, which writes it, and the recorder, which hands it to libvlc.

// The chain that records into path as an ASF file:
//   #duplicate{dst=std{access=file,mux=asf,url='<path>'},dst=nodisplay}
// The path is escaped for the level it sits at (libvlc resolves one level of backslash
// escapes per nested chain), so every character of it reaches libvlc as it is.
QString RecordingChain(const QString& path);

// False for a path that no chain can carry to libvlc's file output: an empty one, one with
// a NUL character, and "-", which libvlc takes for standard output.
bool CanRecordTo(const QString& path);

// The chain as libvlc 3 takes it: "url=" of a std output becomes "dst=", the "nodisplay"
// destination of a duplicate is left out (libvlc has no such output: there is nothing to
// show anyway), and a duplicate left with a single destination becomes that destination,
// so the path sits at the top level where libvlc reads braces in quotes as plain text.
// A text that is no chain comes back unchanged.
QString LibvlcChain(const QString& chain);

// The file that chain records into, as libvlc will open it; empty when there is none.
QString RecordingPath(const QString& chain);

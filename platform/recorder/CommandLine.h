#pragma once

#include "StreamHeaders.h"

#include <QString>
#include <QStringList>

// What the viewer asks of the recorder: "vlc ADDRESS --sout=CHAIN", and
// for a channel whose server demands them "--http-referrer=VALUE" and
// "--http-user-agent=VALUE".
struct CommandLine {
    QString address;
    QString chain;
    StreamHeaders headers;
    QString error; // set when the arguments are not of that form
};

CommandLine ReadCommandLine(const QStringList& arguments);

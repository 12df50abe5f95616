#pragma once

#include <QString>
#include <QStringList>

// What the viewer asks of the recorder: "vlc ADDRESS --sout=CHAIN".
struct CommandLine {
    QString address;
    QString chain;
    QString error; // set when the arguments are not of that form
};

CommandLine ReadCommandLine(const QStringList& arguments);

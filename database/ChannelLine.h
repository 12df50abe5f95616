#pragma once

#include <QString>

// One line of a channel list: "name;;genre;;address;;country".
struct ChannelLine {
    QString name;
    QString genre;
    QString address;
    QString country;
};

// Fields 1 to 3 are each the text before the first ";;" of what is left; a
// cut that finds no ";;" gives an empty field and still drops two characters.
// The country is whatever remains, further ";;" included. Nothing is trimmed.
ChannelLine SplitChannelLine(const QString& line);

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a text file, as prepared lists and saved pages come: UTF-8,
// UTF-16 or UTF-32 after a byte-order mark (dropped), otherwise UTF-8 when
// the bytes are valid UTF-8 and Latin-1 when they are not. A unit that is
// no character (a lone surrogate, a UTF-32 unit beyond Unicode or cut short)
// becomes U+FFFD. Lines end in CR LF, LF or CR; a break at the very end
// starts no further line.

// Throws FileError when the bytes hold a NUL outside a byte-order-marked
// encoding: such a file is no text.
QStringList DecodeTextLines(const QByteArray& bytes, const QString& path);

// Throws FileError when the file cannot be read or is no text.
QStringList ReadTextLines(const QString& path);

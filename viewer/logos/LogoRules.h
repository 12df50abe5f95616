#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The rules of channel logos, apart from where they come from: which
// addresses are fetched, what a logo may weigh, and how the bytes become
// the small picture that is cached and shown.

// What a logo may weigh as sent, and how long its fetch may take.
inline constexpr qint64 kLargestLogo = 1024 * 1024;
inline constexpr int kLogoFetchLimitMs = 10000;
// How many logos are fetched at once.
inline constexpr int kLogoFetchesAtOnce = 4;
// The picture cached on disk and shown in the station panel: no side
// longer, so a cached logo decodes in no time.
inline constexpr int kLogoSide = 128;
// The picture kept in memory for the lists' and the directory's rows: the
// largest a row draws, so thousands of logos take a few megabytes.
inline constexpr int kLogoRowSide = 24;

// Only "http" and "https" addresses are fetched: a logo named "file:" or
// "data:" would reach this computer's files or carry its own bytes.
bool IsLogoAddress(const QString& address);

// The picture in `bytes` (PNG, JPEG, GIF, WebP, ICO or BMP), at most
// kLogoSide on a side; a null image when they are no such picture, or one
// whose size would take more memory to decode than any logo needs (a
// decompression bomb).
QImage DecodeLogo(const QByteArray& bytes);

// A decoded logo as rows draw it: at most kLogoRowSide on a side, in the
// form that is drawn without a conversion.
QImage RowLogo(const QImage& picture);

// The file name of a logo's cached picture (or of its failure mark) in the
// cache folder.
QString LogoFileName(const QString& address);

#pragma once

// The generated M3U the playlist benchmarks import: 300 groups, about 250
// countries as codes or names, one entry in twenty a repeat of an earlier
// one; every entry with a guide id, a logo and two stream headers. Entry `n` is the same each time
// it is asked for, so a writer needs no memory of what it wrote.
#include "BenchRandom.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <iterator>

namespace playlistbench {

enum class Headers { None, Two };

inline QByteArray Entry(int n, Headers headers) {
    constexpr int kGroups = 300;
    constexpr int kNamedCountries = 200;
    static const char* const kCodes[] = {
        "DE", "FR", "GB", "UK", "US", "IT", "ES", "NL", "PL", "SE", "NO", "DK", "FI", "AT",
        "CH", "BE", "PT", "IE", "GR", "TR", "RU", "UA", "CZ", "SK", "HU", "RO", "BG", "RS",
        "HR", "SI", "CA", "MX", "BR", "AR", "CL", "IN", "JP", "KR", "CN", "AU"};
    BenchRandom random(0x9E3779B97F4A7C15ull ^ std::uint64_t(n) * 0x100000001B3ull);
    const int country = random.below(int(std::size(kCodes)) + kNamedCountries);
    const QString countryText = country < int(std::size(kCodes))
                                    ? QString::fromLatin1(kCodes[country]).toLower()
                                    : QStringLiteral("Country %1").arg(country);
    return QStringLiteral("#EXTINF:-1 tvg-id=\"ch%1\" tvg-name=\"Channel %1\" "
                          "tvg-logo=\"http://logos.example.net/%1.png\" "
                          "tvg-country=\"%2\" group-title=\"Group %3\",Channel %1 HD\n"
                          "%5"
                          "http://stream%4.tv.example.net:8080/live/%1/index.m3u8\n")
        .arg(n)
        .arg(countryText)
        .arg(random.below(kGroups))
        .arg(random.below(50))
        .arg(headers == Headers::None
                 ? QString()
                 : QStringLiteral("#EXTVLCOPT:http-referrer=https://www.example.net/%1/\n"
                                  "#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11; Linux x86_64) "
                                  "Channel/%1\n")
                       .arg(n))
        .toUtf8();
}

// Calls `write` with the header, then each of `entries` entries in turn.
template <typename Write> void Generate(int entries, Headers headers, Write&& write) {
    BenchRandom random(20240611);
    write(QByteArrayLiteral("#EXTM3U x-tvg-url=\"http://epg.example.net/guide.xml.gz\"\n"));
    for (int i = 0; i < entries; ++i)
        write(Entry(i > 100 && random.below(20) == 0 ? random.below(i) : i, headers));
}

} // namespace playlistbench

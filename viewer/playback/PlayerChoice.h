#pragma once

#include <QString>

// Which embedded player serves a station's address text.

// A web page shows in the browser, a RealMedia address plays in a player of
// its own, every other address in the media player.
enum class PlayerKind { None, Media, RealMedia, WebPage };

PlayerKind PlayerKindFor(const QString& text);

#pragma once

#include "GuideStore.h"

// Now and next as the station panel and the list's tool tip show them:
// "Now 20:15–21:45 Tatort (35 of 90 min)" and "Next 21:45–22:15 Tagesthemen",
// a line each, in the user's local time; empty when the guide has neither.
QString NowNextText(const NowNext& programmes, const QDateTime& now);

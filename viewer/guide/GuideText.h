#pragma once

#include "GuideStore.h"

// How the guide writes its times: the user's local time, "20:15".
QString GuideClock(const QDateTime& time);
// "20:15–21:45", or "from 21:15" for a programme without a stop.
QString GuideSpan(const GuideProgramme& programme);

// Now and next as the station panel and the list's tool tip show them:
// "Now 20:15–21:45 Tatort (35 of 90 min)" and "Next 21:45–22:15 Tagesthemen",
// a line each; empty when the guide has neither.
QString NowNextText(const NowNext& programmes, const QDateTime& now);

#pragma once

#include "Clock.h"

// A clock that stands where the test puts it.
class SettableClock : public Clock {
public:
    explicit SettableClock(QDateTime at = QDateTime(QDate(2008, 3, 22), QTime(19, 0)))
        : at(std::move(at)) {}
    QDateTime now() const override { return at; }

    QDateTime at;
};

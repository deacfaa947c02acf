#pragma once

#include "Platform/Base/JsonCoding.h"

// Dates in the records that the suite's apps exchange. Any thread.

namespace ravo {

/// A date in a record that the suite's apps exchange. They all refuse one that is written with a fraction.
struct WholeSecondDate : Date {
    WholeSecondDate(Date date = {}) : Date(date) {}

    static WholeSecondDate readJson(JsonValue value) {
        if (value.text().contains(u'.'))
            throw JsonError("Expected a date in whole seconds.");
        return ravo::readJson<Date>(value);
    }
    void writeJson(JsonWriter& writer) const { ravo::writeJson<Date>(writer, *this); }

    /// The future counts as the past does.
    bool isWithin(Seconds maxAge, Date now) const {
        return std::abs(unixTime(*this) - unixTime(now)) <= maxAge.count();
    }
};

} // namespace ravo

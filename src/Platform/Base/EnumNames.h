#pragma once

// Enumerations that are stored as texts. Such an enumeration comes with a function
//
//     std::span<const Row> enumTable(Fruit);
//
// giving one row for each case, in declaration order. A row has `value`, `rawValue` and any further facts.

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace ravo {

/// The row of a table that has no further facts.
template <typename Enum>
struct EnumName {
    Enum value;
    const char* rawValue;
};

template <typename Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    enumTable(value);
};

template <NamedEnum Enum>
const auto& rowOf(Enum value) {
    const auto& row = enumTable(value)[static_cast<std::size_t>(value)];
    Q_ASSERT(row.value == value);
    return row;
}

template <NamedEnum Enum>
QString rawValue(Enum value) {
    return QString::fromLatin1(rowOf(value).rawValue);
}

/// Exact and case-sensitive.
template <NamedEnum Enum>
std::optional<Enum> fromRawValue(QAnyStringView text) {
    for (const auto& row : enumTable(Enum{})) {
        if (text == QLatin1String(row.rawValue))
            return row.value;
    }
    return std::nullopt;
}

/// The case after this one; after the last comes the first.
template <NamedEnum Enum>
Enum nextCase(Enum value) {
    return static_cast<Enum>((static_cast<std::size_t>(value) + 1) % enumTable(value).size());
}

template <NamedEnum Enum>
std::vector<Enum> allCases() {
    std::vector<Enum> cases;
    for (const auto& row : enumTable(Enum{}))
        cases.push_back(row.value);
    return cases;
}

} // namespace ravo

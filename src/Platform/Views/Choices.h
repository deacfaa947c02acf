#pragma once

#include "Platform/Views/View.h"

#include <ranges>

// Controls that choose among a few values. Main thread only.

namespace ravo {

enum class ControlSize { Regular, Small };

/// A title followed by a switch.
View toggle(Live<QString> title, TwoWay<bool> isOn, ControlSize size = ControlSize::Regular);
View checkbox(Live<QString> title, TwoWay<bool> isOn);
/// The number followed by buttons that step it by one.
View stepper(TwoWay<int> value, int minimum, int maximum);
/// Shows a title and opens a menu. It takes the width it is offered.
View popUpButton(Live<QString> title, MenuSource source);

/// One of the values of a picker, with its type erased.
struct Option {
    Live<QString> title;
    Live<bool> isSelected;
    Action select;
};

template <typename T, typename Values, typename Title>
std::vector<Option> optionsOf(const TwoWay<T>& selection, const Values& values, Title titleOf) {
    std::vector<Option> options;
    if constexpr (std::ranges::sized_range<Values>)
        options.reserve(std::ranges::size(values));
    for (const T& value : values) {
        options.push_back(
            {[=] { return titleOf(value); }, [=] { return selection.get() == value; }, [=] { selection.set(value); }});
    }
    return options;
}

/// The options in a menu.
View picker(std::vector<Option> options);
/// The options side by side.
View segmentedPicker(const std::vector<Option>& options);

} // namespace ravo

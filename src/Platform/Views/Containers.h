#pragma once

#include "Platform/Views/View.h"

#include <algorithm>
#include <ranges>

// The views that hold other views. Main thread only.

namespace ravo {

/// Some of a container's children: one view, a list of views, or a run that follows observables.
struct Children {
    Children(View view) : views(std::vector{std::move(view)}) {}
    Children(std::vector<View> list) : views(std::move(list)) {}
    explicit Children(std::function<std::vector<View>()> source) : views(std::move(source)) {}

    Live<std::vector<View>> views;
};

/// Adds children to a new element of any kind.
View containing(Element* element, std::initializer_list<Children> children);

struct RowOptions {
    double spacing = 8;
    Qt::Alignment align = Align::Center;
};

struct ColumnOptions {
    double spacing = 8;
    Qt::Alignment align = Align::Leading;
};

struct FlowOptions {
    int spacing = 8;
    int lineSpacing = 8;
    /// Otherwise it grows no wider than one row of all its children, and can be pushed aside by a spacer.
    bool fillsWidth = true;
};

struct GridOptions {
    int columns = 2;
    int spacing = 8;
    int rowSpacing = 8;
    /// If set, there are only as many of the columns as fit at this width.
    int minColumnWidth = 0;
};

Element* newElement(const RowOptions& options);
Element* newElement(const ColumnOptions& options);
Element* newElement(const FlowOptions& options);
Element* newElement(const GridOptions& options);

template <typename... Views>
View row(const RowOptions& options, Views... children) {
    return containing(newElement(options), {Children(std::move(children))...});
}

template <typename... Views>
View column(const ColumnOptions& options, Views... children) {
    return containing(newElement(options), {Children(std::move(children))...});
}

/// Children at their ideal sizes, in rows that wrap.
template <typename... Views>
View flow(const FlowOptions& options, Views... children) {
    return containing(newElement(options), {Children(std::move(children))...});
}

/// Children in columns of equal width, row by row.
template <typename... Views>
View grid(const GridOptions& options, Views... children) {
    return containing(newElement(options), {Children(std::move(children))...});
}

/// Two views at the two ends of a row or, where that would squeeze them, one above the other.
View rowOrColumn(int spacing, View leading, View trailing);

/// Children on top of one another, back to front. With one child it is a second frame around it.
template <typename... Views>
View layers(Views... children) {
    return containing(new Element, {Children(std::move(children))...});
}

/// Nothing but a frame that takes the room it is offered: give it a size and a background.
View box();
View dot(int diameter, Live<QBrush> fill);
View spacer(int minimumLength = 0);
View divider(Live<QBrush> color);
/// As high as its row.
View verticalDivider(Live<QBrush> color);

/// One child per item of a short list. An item that stays equal keeps its view; `build` is not tracked.
template <typename Source, typename Builder>
Children forEach(Source items, Builder build) {
    using Item = typename std::decay_t<decltype(items())>::value_type;
    using Built = std::vector<std::pair<Item, View>>;
    return Children(std::function<std::vector<View>()>([items, build, built = Built()]() mutable {
        Built previous = std::exchange(built, {});
        std::vector<View> views;
        const auto current = items();
        const UntrackedScope untracked;
        for (const Item& item : current) {
            const auto kept = std::ranges::find(previous, item, &Built::value_type::first);
            if (kept == previous.end()) {
                views.push_back(build(item));
            } else {
                views.push_back(kept->second);
                previous.erase(kept);
            }
            built.emplace_back(item, views.back());
        }
        return views;
    }));
}

/// One child per item of a list that never changes.
template <std::ranges::range Items, typename Builder>
std::vector<View> viewsOf(const Items& items, Builder build) {
    std::vector<View> views;
    if constexpr (std::ranges::sized_range<Items>)
        views.reserve(std::ranges::size(items));
    for (const auto& item : items)
        views.push_back(build(item));
    return views;
}

/// Content that is built anew, dropping its state, whenever the key changes.
template <typename Source, typename Builder>
View switchOn(Source key, Builder build) {
    return layers(forEach([key] { return std::vector{key()}; }, std::move(build)));
}

/// Content that exists only while the condition holds. Without any, it takes no room and no spacing.
View when(Live<bool> condition, ViewBuilder content, ViewBuilder otherwise = {});

} // namespace ravo

#pragma once

#include "Platform/Views/View.h"

// Scrolling content made of views. Main thread only.

namespace ravo {

struct ScrollOptions {
    Qt::Orientation orientation = Qt::Vertical;
    bool showsBar = true;
};

/// Takes the room it is offered and shows the content at its ideal length. Put the padding on the content.
View scroll(View content, const ScrollOptions& options = {});

struct LazyColumnOptions {
    /// Stands for a row's height until the row has been shown.
    int estimatedRowHeight = 48;
    int spacing = 8;
    Insets padding = {};
    /// When this changes to the index of a row, that row glides to the middle.
    Live<int> centeredRow = -1;
};

/// How many rows there are and how to build each.
struct LazyRows {
    int count = 0;
    std::function<View(int index)> build = {};
};

/// A scrolling column of rows that differ in height or hold controls. Only the rows near sight exist; they are built
/// anew when something that `rows` read has changed, so let each row follow its own changing details.
View lazyColumn(const LazyColumnOptions& options, std::function<LazyRows()> rows);

/// The same over a copy of a list; `build` takes an item and its index.
template <typename Source, typename Builder>
View lazyColumn(const LazyColumnOptions& options, Source items, Builder build) {
    return lazyColumn(options, [items, build] {
        auto list = items();
        const auto count = static_cast<int>(list.size());
        return LazyRows{count, [list = std::move(list), build](int index) { return build(list[index], index); }};
    });
}

} // namespace ravo

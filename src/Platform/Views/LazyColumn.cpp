/*
 * Wraps a new LazyColumn in a view and has it glide to the centred row when that changes.
 */
#include "Platform/Views/LazyColumn.h"

namespace ravo {

View lazyColumn(const LazyColumnOptions& options, std::function<LazyRows()> rows) {
    auto* element = new LazyColumn(options, rows);
    const Live<int> centered = options.centeredRow;
    return View(element).onChange(centered, [element, centered] { element->center(centered()); });
}

} // namespace ravo

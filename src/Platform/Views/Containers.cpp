/*
 * Attaches child views to container elements and builds the simple views from such containers.
 * Each run of children gets a group of its own in the element, so that a run that changes replaces
 * its own children and leaves its neighbours alone.
 */
#include "Platform/Views/Containers.h"

namespace ravo {
namespace {

std::vector<Element*> elementsOf(const std::vector<View>& views) {
    std::vector<Element*> elements;
    elements.reserve(views.size());
    for (const View& view : views)
        elements.push_back(&view.element());
    return elements;
}

View asSpacer(View view) {
    view.element().attributes().isSpacer = true;
    return view;
}

} // namespace

View containing(Element* element, std::initializer_list<Children> children) {
    for (const Children& run : children) {
        // The group is added here, while the action is made, so that groups keep the order of the
        // runs however often each refreshes.
        Action refresh = [element, group = element->addGroup(), source = run.views] {
            const std::vector<View> views = source();
            // The source runs before this scope, so its reads are tracked, while those made in
            // changing the element are not.
            const UntrackedScope untracked;
            element->setGroup(group, elementsOf(views));
        };
        if (run.views.isConstant())
            refresh();
        else
            element->track(std::move(refresh));
    }
    return View(element);
}

View box() {
    return layers().fill();
}

View dot(int diameter, Live<QBrush> fill) {
    return box().size(diameter, diameter).background(std::move(fill), capsule);
}

View spacer(int minimumLength) {
    return asSpacer(box().minWidth(minimumLength).minHeight(minimumLength));
}

View divider(Live<QBrush> color) {
    return box().height(1).background(std::move(color));
}

View verticalDivider(Live<QBrush> color) {
    return asSpacer(box().width(1).background(std::move(color)));
}

View when(Live<bool> condition, ViewBuilder content, ViewBuilder otherwise) {
    // The list is {true}, {false} or empty, and forEach keeps the view of an equal item: a
    // condition that is evaluated again with the same result rebuilds nothing.
    const auto branches = [condition, hasOtherwise = bool(otherwise)] {
        const bool holds = condition();
        return holds || hasOtherwise ? std::vector{holds} : std::vector<bool>();
    };
    View view = layers(forEach(branches, [content, otherwise](bool holds) { return holds ? content() : otherwise(); }));
    view.element().attributes().vanishesWhenEmpty = true;
    return view;
}

} // namespace ravo

/*
 * Shows content at its ideal length through a smaller opening by placing it against the offset.
 * `arrange` measures the content and sets the range; each later change of the offset comes in
 * through `scrolled`, which places it again.
 */
#include "Platform/Views/Scroll.h"

#include "Platform/Views/Containers.h"
#include "Platform/Views/Scroller.h"

namespace ravo {
namespace {

class ScrollView final : public Scroller {
public:
    explicit ScrollView(const ScrollOptions& options) : Scroller(options.orientation, options.showsBar) {}

protected:
    Extent contentWidths() const override { return {0, Element::contentWidths().ideal, unbounded}; }

    Extent contentHeights(int width) const override {
        if (isVertical())
            return {0, Element::contentHeights(width).ideal, unbounded};
        // Nothing scrolls across the direction of scrolling, so the content's height is demanded
        // exactly.
        return Extent::exactly(Element::contentHeights(Element::contentWidths().ideal).ideal);
    }

    void arrange(const QRect&) override {
        const QSize size = scrolledSize();
        setContentLength(isVertical() ? size.height() : size.width());
        // Called outright, since a new range that leaves the offset alone signals no change.
        scrolled();
    }

    void scrolled() override {
        const QPoint origin = isVertical() ? QPoint(0, -offset()) : QPoint(-offset(), 0);
        for (Element* content : items())
            content->place({origin, scrolledSize()});
    }

private:
    QSize scrolledSize() const {
        const Extent widths = Element::contentWidths();
        // In an opening 600 wide, content with a maximum of 400 gets 400.
        const int contentWidth = isVertical() ? std::min(width(), widths.max) : widths.ideal;
        return {contentWidth, Element::contentHeights(contentWidth).ideal};
    }
};

} // namespace

View scroll(View content, const ScrollOptions& options) {
    return containing(new ScrollView(options), {std::move(content)});
}

} // namespace ravo

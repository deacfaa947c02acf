/*
 * Lays children out in a row or a column. Both stacks turn their children into claims, add these
 * up for their own size along the stacking axis, and let `shareLength()` divide the real length
 * when they are arranged. Across the axis, a stack covers its children apart from the spacers.
 * Lengths are matched to children by index, so the claims and the loops that use them must walk
 * `items()` in the same order and skip nothing.
 */
#include "Platform/Views/Containers.h"

namespace ravo {
namespace {

// Three children 8 apart need 16. The test also covers an empty stack, where the unsigned `count -
// 1` would wrap around.
int totalSpacing(size_t count, int spacing) {
    return count > 1 ? static_cast<int>(count - 1) * spacing : 0;
}

Extent totalExtent(const std::vector<Claim>& claims, int spacing) {
    Extent extent = Extent::exactly(totalSpacing(claims.size(), spacing));
    for (const Claim& claim : claims)
        extent = extent + claim.extent;
    return extent;
}

class Row final : public Element {
public:
    // Whole pixels keep the gaps that `arrange()` adds equal to the sum from `totalSpacing()`.
    explicit Row(const RowOptions& options) : m_spacing(qRound(options.spacing)), m_alignment(options.align) {}

protected:
    Extent contentWidths() const override { return totalExtent(claims(), m_spacing); }

    // A child's height can depend on its width, so the width is shared out first, just as
    // `arrange()` will do it.
    Extent contentHeights(int width) const override {
        const std::vector<int> lengths = share(width);
        Extent extent;
        for (size_t index = 0; const Element* child : items()) {
            // Advances for spacers too; inside the condition below, the children after a spacer
            // would get the wrong lengths.
            const int length = lengths[index++];
            if (!child->attributes().isSpacer)
                extent = extent.covering(child->heights(length));
        }
        return extent;
    }

    void arrange(const QRect& content) override {
        const std::vector<int> lengths = share(content.width());
        int x = content.x();
        for (size_t index = 0; Element * child : items()) {
            const QRect cell(x, content.y(), lengths[index++], content.height());
            child->place(alignedRect(child->sizeWithin(cell.size()), cell, m_alignment));
            // Steps by the cell, not by the child, which may be smaller than its cell.
            x += cell.width() + m_spacing;
        }
    }

private:
    /// Children that fill the width all claim the same, so that they come out equally wide.
    std::vector<Claim> claims() const {
        std::vector<Claim> claims;
        for (const Element* child : items())
            claims.push_back({child->widths(), child->attributes().isSpacer});
        const auto fills = [](const Claim& claim) { return claim.extent.max == unbounded && !claim.isSpacer; };
        int widest = 0;
        for (const Claim& claim : claims)
            widest = std::max(widest, fills(claim) ? claim.extent.ideal : 0);
        // Fillers with ideals of 40 and 90 both claim 90. Their minimums stay their own, and
        // spacers keep their ideal.
        for (Claim& claim : claims)
            claim.extent.ideal = fills(claim) ? widest : claim.extent.ideal;
        return claims;
    }

    // Gaps come off before the sharing: 300 wide with three children 10 apart leaves 280.
    std::vector<int> share(int width) const {
        const std::vector<Claim> all = claims();
        return shareLength(all, width - totalSpacing(all.size(), m_spacing));
    }

    int m_spacing;
    Qt::Alignment m_alignment;
};

class Column final : public Element {
public:
    explicit Column(const ColumnOptions& options) : m_spacing(qRound(options.spacing)), m_alignment(options.align) {}

protected:
    Extent contentWidths() const override {
        Extent extent;
        for (const Element* child : items()) {
            if (!child->attributes().isSpacer)
                extent = extent.covering(child->widths());
        }
        return extent;
    }

    Extent contentHeights(int width) const override { return totalExtent(claims(width), m_spacing); }

    void arrange(const QRect& content) override {
        const std::vector<Claim> all = claims(content.width());
        // What does not fit runs past the bottom: squeezed text would be worse.
        const int height = std::max(content.height(), totalExtent(all, m_spacing).min);
        // Shares out the larger of the two heights: content 100 high whose children need 160 is
        // laid out over 160.
        const std::vector<int> lengths = shareLength(all, height - totalSpacing(all.size(), m_spacing));
        int y = content.y();
        for (size_t index = 0; Element * child : items()) {
            const QRect cell(content.x(), y, content.width(), lengths[index++]);
            child->place(alignedRect(child->sizeWithin(cell.size()), cell, m_alignment));
            y += cell.height() + m_spacing;
        }
    }

private:
    // Measures a child no wider than it can become: in a column of 200, a label with a maximum of
    // 80 claims the height it has at 80.
    std::vector<Claim> claims(int width) const {
        std::vector<Claim> claims;
        for (const Element* child : items())
            claims.push_back({child->heights(std::min(width, child->widths().max)), child->attributes().isSpacer});
        return claims;
    }

    int m_spacing;
    Qt::Alignment m_alignment;
};

} // namespace

Element* newElement(const RowOptions& options) {
    return new Row(options);
}

Element* newElement(const ColumnOptions& options) {
    return new Column(options);
}

} // namespace ravo

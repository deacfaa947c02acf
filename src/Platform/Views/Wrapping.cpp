/*
 * Lays out children in rows within a given width: as a flowing line, as a grid, or as a pair that
 * stands side by side or stacked. The base class takes the same list of frames to measure the
 * height and to place the children, so both agree as long as frames() depends on nothing but the
 * width and the children. A subclass must return one frame for each child, in the order of
 * items().
 */
#include "Platform/Views/Containers.h"

namespace ravo {
namespace {

/// A container that fills its width with rows of children and is as high as those rows.
class Wrapping : public Element {
protected:
    /// The children's frames, from the origin.
    virtual std::vector<QRect> frames(int width) const = 0;

    // Looks at all frames, not just the last, because a shorter child may end the last row.
    // Without children the height is 0.
    Extent contentHeights(int width) const override {
        int height = 0;
        for (const QRect& frame : frames(width))
            height = std::max(height, frame.y() + frame.height());
        return Extent::exactly(height);
    }

    void arrange(const QRect& content) override {
        // Frames are matched to children by position, so a list shorter than items() would be read
        // past its end.
        const std::vector<QRect> all = frames(content.width());
        for (size_t index = 0; Element * child : items())
            child->place(all[index++].translated(content.topLeft()));
    }
};

class Flow final : public Wrapping {
public:
    explicit Flow(const FlowOptions& options) : m_options(options) {}

protected:
    Extent contentWidths() const override {
        // With unbounded width nothing wraps, so the right edge of the last frame is the ideal
        // width. Children 30 and 50 wide with spacing 10 start at 0 and 40, which gives 90.
        const std::vector<QRect> oneRow = frames(unbounded);
        const int ideal = oneRow.empty() ? 0 : oneRow.back().x() + oneRow.back().width();
        return {0, ideal, m_options.fillsWidth ? unbounded : ideal};
    }

    std::vector<QRect> frames(int width) const override {
        std::vector<QRect> frames;
        QPoint next;
        int rowHeight = 0;
        for (const Element* child : items()) {
            const QSize size = child->idealSize();
            // Wraps only if the row already holds something, so a child wider than the whole width
            // gets a row of its own without an empty one before it. At width 100 and spacing 10,
            // children of 40 and 50 fill the row exactly, and the next one would start at 110 and
            // wraps. The row height starts again from 0 for the new row.
            if (next.x() > 0 && next.x() + size.width() > width)
                next = {0, next.y() + std::exchange(rowHeight, 0) + m_options.lineSpacing};
            frames.emplace_back(next, size);
            rowHeight = std::max(rowHeight, size.height());
            next.rx() += size.width() + m_options.spacing;
        }
        return frames;
    }

private:
    FlowOptions m_options;
};

class Grid final : public Wrapping {
public:
    explicit Grid(const GridOptions& options) : m_options(options) {}

protected:
    Extent contentWidths() const override {
        // A pitch is a column with its gap, and the last column has no gap after it. An ideal of
        // 80 with spacing 10 and 3 columns gives 90 * 3 - 10 = 260.
        const int pitch = Element::contentWidths().ideal + m_options.spacing;
        return {0, pitch * m_options.columns - m_options.spacing, unbounded};
    }

    std::vector<QRect> frames(int width) const override {
        const std::vector<Element*> children = items();
        // Adding one gap to the width makes up for the last column's missing one: width 320,
        // minimum 100 and spacing 10 give 330 / 110 = 3 columns. The lower bound of 1 prevents a
        // division by zero when minimum and spacing are both 0.
        const int fitting = (width + m_options.spacing) / std::max(m_options.minColumnWidth + m_options.spacing, 1);
        // The columns option must be at least 1, since it is the clamp's upper limit and may
        // become the divisor below.
        const int columnCount =
            m_options.minColumnWidth > 0 ? std::clamp(fitting, 1, m_options.columns) : m_options.columns;
        const auto columns = static_cast<size_t>(columnCount);
        const int pitch = (width + m_options.spacing) / columnCount;
        std::vector<QRect> frames;
        int y = 0;
        for (size_t first = 0; first < children.size(); first += columns) {
            const auto line = std::span(children).subspan(first, std::min(columns, children.size() - first));
            QRect cell(0, y, std::max(pitch - m_options.spacing, 0), 0);
            // The row's height has to be known before any child can be centred in its cell, so
            // each row is gone through twice.
            for (const Element* child : line) {
                const int childWidth = std::min(cell.width(), child->widths().max);
                cell.setHeight(std::max(cell.height(), child->heights(childWidth).ideal));
            }
            for (const Element* child : line) {
                frames.push_back(alignedRect(child->sizeWithin(cell.size()), cell, Align::Center));
                cell.translate(pitch, 0);
            }
            y += cell.height() + m_options.rowSpacing;
        }
        return frames;
    }

private:
    GridOptions m_options;
};

class RowOrColumn final : public Wrapping {
public:
    explicit RowOrColumn(int spacing) : m_spacing(spacing) {}

protected:
    Extent contentWidths() const override {
        // Starting one gap below zero leaves one gap fewer than children: 40 and 60 with spacing 8
        // give 108. The maximum below keeps an empty container at 0.
        int ideal = -m_spacing;
        for (const Element* child : items())
            ideal += child->widths().ideal + m_spacing;
        return {0, std::max(ideal, 0), unbounded};
    }

    std::vector<QRect> frames(int width) const override {
        const bool fitsInRow = contentWidths().ideal <= width;
        int rowHeight = 0;
        for (const Element* child : items())
            rowHeight = std::max(rowHeight, child->idealSize().height());

        std::vector<QRect> frames;
        for (const Element* child : items()) {
            // A child that is too wide for a column is narrowed, and its height is then asked for
            // at that narrower width.
            const int childWidth = std::min(child->widths().ideal, width);
            const QSize size(childWidth, child->heights(childWidth).ideal);
            // In a row, both children are aligned within the same full-width rectangle, the first
            // to the leading edge and the other to the trailing one. This works for two children;
            // a third would cover the second. In a column, the 1 is needed because QRect::bottom()
            // is the last row of pixels inside the frame.
            if (fitsInRow)
                frames.push_back(
                    alignedRect(size, {0, 0, width, rowHeight}, frames.empty() ? Align::Leading : Align::Trailing));
            else
                frames.emplace_back(QPoint(0, frames.empty() ? 0 : frames.back().bottom() + 1 + m_spacing), size);
        }
        return frames;
    }

private:
    int m_spacing;
};

} // namespace

// The order matters: the first child is the one at the leading edge, or on top when the two are
// stacked.
View rowOrColumn(int spacing, View leading, View trailing) {
    return containing(new RowOrColumn(spacing), {std::move(leading), std::move(trailing)});
}

Element* newElement(const FlowOptions& options) {
    return new Flow(options);
}

Element* newElement(const GridOptions& options) {
    return new Grid(options);
}

} // namespace ravo

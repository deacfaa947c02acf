#pragma once

#include "Platform/Views/Draw.h"

#include <QAccessible>

#include <optional>

// What a view's modifiers set, gathered for its element. Main thread only.

namespace ravo {

struct LineLimit {
    bool operator==(const LineLimit&) const = default;

    int count = unbounded;
    Qt::TextElideMode elision = Qt::ElideRight;
    /// How far a line may shrink before it is shortened.
    double minimumScale = 1;
};

/// Everything that the modifiers of `View` set on an element.
struct Attributes {
    Insets padding;
    Limits width;
    Limits height;
    /// Of the content within the frame.
    Qt::Alignment alignment;
    /// Of the frame within a parent that layers its children.
    Qt::Alignment anchor;
    QPointF offset;
    bool isVisible = true;
    /// Takes only what its neighbours leave, and has no say in how thick its row or column is.
    bool isSpacer = false;
    bool vanishesWhenEmpty = false;

    Box box;
    bool clips = false;
    double opacity = 1;
    double scale = 1;

    QAccessible::Role role = QAccessible::Grouping;
    QString tooltip;
    /// Tab stops at one of the controls inside only.
    bool isOneTabStop = false;
    /// Holds the whole of a group of radio buttons, whatever else lies between them.
    bool isChoiceGroup = false;

    // Unless set, these are the parent's.
    std::optional<Font> font;
    std::optional<QColor> color;
    std::optional<QColor> tint;
    std::optional<LineLimit> lineLimit;
    std::optional<Qt::Alignment> textAlignment;
};

} // namespace ravo

/*
 * Draws Qt's own menus, tooltips, button panels and scroll bars in the theme's colours and leaves
 * other elements to the Fusion style. Qt asks for sizes and part rectangles in some calls and for
 * painting in others, so both sides share the constants at the top and scrollBarPart. The draw
 * overrides wrap the painter in a temporary Smoothed and pass it to the drawing functions. Nothing
 * is remembered between calls.
 */
#include "Platform/Views/GlassStyle.h"

#include "Platform/Views/Draw.h"
#include "Platform/Views/Symbols.h"
#include "Platform/Views/Theme.h"
#include "Platform/Views/WindowManager.h"

#include <QMenu>
#include <QScrollBar>
#include <QStyleOption>

#include <map>

namespace ravo {
namespace {

constexpr int scrollBarWidth = 11;
// In a very long list the proportional handle would shrink until it could hardly be grabbed.
constexpr int shortestHandle = 32;
constexpr int menuRowHeight = 26;
constexpr int menuSeparatorHeight = 9;
// 9 / 2 gives 4, which leaves four pixels above the one-pixel line and four below it.
constexpr int menuSeparatorLine = menuSeparatorHeight / 2; // a whole pixel, so that the line stays sharp
constexpr int menuGutter = 26;

const std::map<QStyle::StandardPixmap, const char*> dialogSymbols{
    {QStyle::SP_ArrowBack, "chevron.left"},
    {QStyle::SP_ArrowForward, "chevron.right"},
    {QStyle::SP_FileDialogToParent, "chevron.up"},
    {QStyle::SP_FileDialogNewFolder, "folder.badge.plus"},
    {QStyle::SP_FileDialogListView, "square.grid.2x2.fill"},
    {QStyle::SP_FileDialogDetailedView, "line.3.horizontal"},
    {QStyle::SP_DirIcon, "folder.fill"},
    {QStyle::SP_DirLinkIcon, "folder.fill"},
    {QStyle::SP_DirHomeIcon, "house.fill"},
    {QStyle::SP_FileIcon, "doc"},
    {QStyle::SP_FileLinkIcon, "doc"},
    {QStyle::SP_ComputerIcon, "desktopcomputer"},
    {QStyle::SP_DriveHDIcon, "externaldrive"},
    {QStyle::SP_MessageBoxWarning, "exclamationmark.triangle.fill"},
};

/// A painter that antialiases for as long as this lives.
class Smoothed {
public:
    explicit Smoothed(QPainter* painter) : m_painter(*painter) {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
    }
    // As a temporary among a call's arguments, this lives until the call has returned, so the
    // painter's state comes back right after the drawing.
    ~Smoothed() { m_painter.restore(); }
    operator QPainter&() { return m_painter; }

private:
    QPainter& m_painter;
};

// The handle is to the bar as a page is to the whole content. With a length of 200, values from 0
// to 900 and a page of 100, that is 200 * 100 / 1000 = 20, raised to 32. Value 450 then starts it
// halfway along the remaining 168, at 84. Parts are measured from 0, 0, as only the size of the
// bar's rectangle is used.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
    const bool isVertical = bar.orientation == Qt::Vertical;
    const int length = isVertical ? bar.rect.height() : bar.rect.width();
    // Widened before subtracting, as a range across most of int would overflow. The floor of 1
    // avoids dividing by zero when both range and page are empty.
    const qint64 total = std::max(qint64{bar.maximum} - bar.minimum + bar.pageStep, qint64{1});
    const int proportional = static_cast<int>(qint64{length} * bar.pageStep / total);
    // In a bar shorter than the smallest handle, the handle fills it, so that length - handle
    // never falls below zero.
    const int handle = std::min(std::max(proportional, shortestHandle), length);
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle, bar.upsideDown);
    const auto span = [&](int from, int to) {
        return isVertical ? QRect(0, from, bar.rect.width(), to - from) : QRect(from, 0, to - from, bar.rect.height());
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, start + handle);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + handle, length);
    // Arrow buttons get an empty rectangle, so no click lands on them and the groove can have the
    // full length.
    default:
        return {};
    }
}

void drawScrollBar(QPainter& painter, const QStyleOptionSlider& bar) {
    if (bar.minimum == bar.maximum)
        return;
    const bool isActive = bar.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    // Of the bar's 11 pixels, the handle takes 5 at rest and 7 when hovered or pressed.
    const double inset = isActive ? 2 : 3;
    const QRectF handle = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    drawBox(painter, handle.adjusted(inset, inset, -inset, -inset),
        {.fill = white(isActive ? 0.45 : 0.24), .radius = capsule});
}

/// A menu title without the ampersands that Qt reads as mnemonics.
QString withoutMnemonics(QString title) {
    // The search resumes behind the character that moved into the gap, so a doubled ampersand
    // leaves one: "Save && &Quit" becomes "Save & Quit". appendMenuItems doubles them for this.
    for (qsizetype at = title.indexOf(u'&'); at >= 0; at = title.indexOf(u'&', at + 1))
        title.remove(at, 1);
    return title;
}

void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& item) {
    const QRectF rect = item.rect;
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(QRectF(rect.left() + 8, rect.top() + menuSeparatorLine, rect.width() - 16, 1), Theme::outline);
        return;
    }
    const bool isEnabled = item.state & QStyle::State_Enabled;
    if (isEnabled && item.state & QStyle::State_Selected)
        drawBox(painter, rect, {.fill = faded(Theme::accent(), 0.24), .radius = 6});

    const QColor color = faded(Theme::text, isEnabled ? 1 : Theme::disabledOpacity);
    const QRectF gutter(rect.topLeft(), QSizeF(menuGutter, rect.height()));
    if (item.checked)
        drawSymbol(painter, gutter, "checkmark", {11, Weight::Bold}, Theme::accent());
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawSymbol(
            painter, gutter.translated(rect.width() - menuGutter, 0), "chevron.right", {10, Weight::Bold}, color);

    // One checkable item indents every row of its menu, so that the titles line up whether checked
    // or not.
    const QRectF line = rect.adjusted(item.menuHasCheckableItems ? menuGutter : 10, 0, -10, 0);
    // Qt puts the shortcut after a tab, so the first section is the title and the rest goes to the
    // trailing edge. Without a tab, the second part is empty.
    drawText(painter, line, withoutMnemonics(item.text.section(u'\t', 0, 0)), Fonts::body, color);
    drawText(painter, line, item.text.section(u'\t', 1), Fonts::callout, Theme::dimText, Align::Trailing);
}

// Focus shows in the border, because drawPrimitive leaves out the separate focus frame. State_On
// keeps a checked button lit when the mouse is elsewhere.
void drawButtonPanel(QPainter& painter, const QStyleOption& option) {
    const bool isLit = option.state & (QStyle::State_MouseOver | QStyle::State_On);
    drawBox(painter, option.rect,
        {.fill = isLit ? Theme::track : Theme::control,
            .radius = 6,
            .border = option.state & QStyle::State_HasFocus ? Theme::accent() : Theme::outline});
}

} // namespace

GlassStyle::GlassStyle() : QProxyStyle("fusion") {}

void GlassStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // QScrollBar declares that it paints all its pixels, but drawScrollBar fills only the handle,
    // or nothing when there is no range. With the attribute left on, stale pixels would show
    // around it.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Translucency has to be set before the native window exists, so a menu that already has one
    // stays as it is. Without a compositor the corners could not blend with what is behind, and
    // drawPrimitive makes them square.
    if (qobject_cast<QMenu*>(widget) && !widget->testAttribute(Qt::WA_WState_Created) && hasCompositor())
        widget->setAttribute(Qt::WA_TranslucentBackground);
}

int GlassStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const {
    switch (hint) {
    // A menu taller than the screen scrolls instead of breaking into columns; CE_MenuScroller then
    // draws its arrows.
    case SH_Menu_Scrollable:
    case SH_ScrollBar_LeftClickAbsolutePosition:
        return 1;
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ScrollBar_ContextMenu:
    case SH_UnderlineShortcut:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

int GlassStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_ScrollBarExtent:
        return scrollBarWidth;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth:
        return 5;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// A menu row's height ignores its contents. Its width gains both gutters and 8 more: contents of
// 100 give 160.
QSize GlassStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const bool isSeparator = item->menuItemType == QStyleOptionMenuItem::Separator;
    return {size.width() + 2 * menuGutter + 8, isSeparator ? menuSeparatorHeight : menuRowHeight};
}

// Qt also finds the part under the mouse through this, so the handle that is drawn is the one that
// can be dragged.
QRect GlassStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl part, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return control == CC_ScrollBar && bar ? scrollBarPart(*bar, part)
                                          : QProxyStyle::subControlRect(control, option, part, widget);
}

QIcon GlassStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    const auto symbol = dialogSymbols.find(icon);
    if (symbol == dialogSymbols.end())
        return QProxyStyle::standardIcon(icon, option, widget);
    // Rendered large, as QIcon shrinks a pixmap to the size wanted but does not enlarge it.
    return symbolPixmap(symbol->second, {48, Weight::Medium}, white(0.8), 1);
}

void GlassStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const bool isTranslucent = widget && widget->testAttribute(Qt::WA_TranslucentBackground);
    switch (element) {
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        return drawBox(Smoothed(painter), option->rect,
            {.fill = Theme::panel(), .radius = isTranslucent ? 9.0 : 0.0, .border = white(0.2)});
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
        return drawButtonPanel(Smoothed(painter), *option);
    // The menu panel already brings its border, and buttons mark focus with theirs.
    case PE_FrameMenu:
    case PE_FrameFocusRect:
        return;
    default:
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// A menu's empty area needs no painting of its own, as PE_PanelMenu has already filled the panel.
void GlassStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item) {
        drawMenuItem(Smoothed(painter), *item);
    } else if (element == CE_MenuScroller) {
        drawSymbol(Smoothed(painter), option->rect, option->state & State_DownArrow ? "chevron.down" : "chevron.up",
            {9, Weight::Bold}, Theme::text);
    } else if (element != CE_MenuEmptyArea) {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void GlassStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar)
        drawScrollBar(Smoothed(painter), *bar);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace ravo

/*
 * Keeps the scroll offset as the value of a scroll bar, even when that bar is hidden, so that its
 * range limits every move. The wheel, keys, reveals and glides all end in the bar, whose change of
 * value calls `scrolled` for the subclass to move its content. The range comes from
 * `setContentLength`; until that is called it is 0 to 0 and nothing scrolls.
 */
#include "Platform/Views/Scroller.h"

#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ravo {
namespace {

constexpr int lineStep = 40;
constexpr int pixelsPerNotch = 90;
constexpr int revealMargin = 8;
constexpr int glideMilliseconds = 300;

const std::map<int, QAbstractSlider::SliderAction> scrollKeys{
    {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, QAbstractSlider::SliderToMaximum},
};

} // namespace

Scroller::Scroller(Qt::Orientation orientation, bool showsBar)
    : m_bar(new QScrollBar(orientation, this)), m_showsBar(showsBar) {
    m_bar->setRange(0, 0);
    m_bar->setSingleStep(lineStep);
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    // A key or a drag of the bar takes over from a glide. The glide's own `setValue` triggers no
    // action, so it does not stop itself.
    connect(m_bar, &QScrollBar::actionTriggered, &m_glide, &QAbstractAnimation::stop);

    m_glide.setStartValue(0.0);
    m_glide.setEndValue(1.0);
    m_glide.setDuration(glideMilliseconds);
    m_glide.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        // The start stays fixed while the target may move: from 100 to 500, a progress of 0.25
        // gives 200.
        const int target = std::clamp(m_glideTarget(), 0, m_bar->maximum());
        m_bar->setValue(qRound(std::lerp(m_glideStart, target, progress.toDouble())));
    });
    connect(&m_glide, &QAbstractAnimation::finished, this, [this] { arrive(); });
}

void Scroller::scrollTo(int offset) {
    m_glide.stop();
    m_bar->setValue(offset);
}

// The rect is relative to the opening as now scrolled. With a page of 400, a rect from 390 to 430
// ends at 438 with its margin, so the offset grows by 38. One taller than the page scrolls only
// until its start shows, as the smaller distance wins.
void Scroller::reveal(const QRect& rect) {
    const int start = (isVertical() ? rect.top() : rect.left()) - revealMargin;
    const int end = (isVertical() ? rect.bottom() : rect.right()) + 1 + revealMargin;
    const int overhang = end - m_bar->pageStep();
    if (start < 0 || overhang > 0)
        scrollTo(offset() + std::min(start, std::max(overhang, 0)));
}

void Scroller::glideTo(std::function<int()> target) {
    m_glide.stop();
    m_glideStart = offset();
    m_glideTarget = std::move(target);
    if (isVisible() && !window()->isMinimized())
        m_glide.start();
    else
        arrive();
}

// Runs when a glide finishes or is skipped, not when `scrollTo` stops one midway. The fixed number
// of attempts ends the loop even if the target keeps moving.
void Scroller::arrive() {
    // What comes into sight is measured only then, which can move the target.
    for (int attempt = 0; attempt < 4; ++attempt)
        scrollTo(m_glideTarget());
}

void Scroller::setContentLength(int length) {
    const int page = isVertical() ? height() : width();
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QRect track = isVertical() ? QRect(width() - thickness, 0, thickness, height())
                                     : QRect(0, height() - thickness, width(), thickness);
    m_bar->setGeometry(QStyle::visualRect(layoutDirection(), rect(), track));
    m_bar->setPageStep(page);
    // Lowering the maximum also pulls the offset back: with a page of 400, content shrinking from
    // 1000 to 700 takes an offset of 450 to 300, and `scrolled` runs.
    m_bar->setMaximum(std::max(length - page, 0));
    m_bar->setVisible(m_showsBar && length > page);
    m_bar->raise();
}

void Scroller::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta() * pixelsPerNotch / QWheelEvent::DefaultDeltasPerStep;
    const int before = offset();
    // A horizontal view also follows a plain wheel, which turns only in y. A turn away from the
    // user is positive and scrolls back.
    scrollTo(before - (isVertical() || turn.x() == 0 ? turn.y() : turn.x()));
    // At its end it leaves the wheel to a scrolling view around it.
    event->setAccepted(offset() != before);
}

void Scroller::keyPressEvent(QKeyEvent* event) {
    if (const auto action = scrollKeys.find(event->key()); action != scrollKeys.end())
        m_bar->triggerAction(action->second);
    else
        event->ignore();
}

void scrollIntoSight(const Element& element, const QRect& part) {
    // From the inside out, mapping anew for each scroller, so that an outer one counts the move an
    // inner one has just made.
    for (Element* ancestor = element.container(); ancestor; ancestor = ancestor->container()) {
        if (auto* scroller = dynamic_cast<Scroller*>(ancestor))
            scroller->reveal(part.translated(element.mapTo(scroller, QPoint())));
    }
}

void scrollIntoSightForFocus(const Element& element, Qt::FocusReason reason) {
    if (element.isVisible() && !element.rect().isEmpty() && reason != Qt::ActiveWindowFocusReason
        && reason != Qt::MouseFocusReason)
        scrollIntoSight(element, element.rect());
}

} // namespace ravo

#include "RavoKit/Design/RavoUnifiedTitlebar.h"

#include "Platform/Base/UserDefaults.h"
#include "Platform/Views/Containers.h"
#include "RavoKit/Design/RavoTrafficLights.h"

namespace ravo {
namespace {

void performDoubleClickAction(QWidget& window) {
    const std::optional<QString> action = UserDefaults::standard().value("AppleActionOnDoubleClick").text();
    if (action == "Minimize")
        window.showMinimized();
    else if (action != "None")
        ravoZoomWindow(window);
}

} // namespace

RavoUnifiedTitlebarWindow::RavoUnifiedTitlebarWindow(const View& content, const RavoUnifiedTitlebarOptions& options)
    : Surface(content, {.isResizable = true, .holdsInitialFocus = options.holdsInitialFocus}), m_options(options) {
    const double inset = options.mode == RavoUnifiedTitlebarMode::unifiedHeader ? 19 : 9;
    const View lights =
        RavoTrafficLights(*this).anchor(Align::Top | Align::Leading).offset(QPointF(inset, inset)).visible([this] {
            return !(state() & Qt::WindowFullScreen);
        });
    m_trafficLights = QRectF(QPointF(inset, inset), lights.element().idealSize());
    addGroup({&lights.element()});
}

RavoUnifiedTitlebarMetrics RavoUnifiedTitlebarWindow::ravoMeasureTitlebarMetrics() const {
    return RavoUnifiedTitlebarMetrics::calculate(m_trafficLights.right(), m_trafficLights.center().y(),
        m_trafficLights.bottom(), state() & Qt::WindowFullScreen, m_options.fullscreenLeading,
        m_options.trafficLightGap, RavoUnifiedTitlebarMetrics::sidebarTrafficLightVerticalGap);
}

Live<RavoUnifiedTitlebarMetrics> ravoTitlebarMetrics(const View& view) {
    const auto window = std::make_shared<Observable<const RavoUnifiedTitlebarWindow*>>(nullptr);
    view.onAppear([window, element = &view.element()] {
        window->set(dynamic_cast<const RavoUnifiedTitlebarWindow*>(element->window()));
    });
    return
        [window] { return window->get() ? window->get()->ravoMeasureTitlebarMetrics() : RavoUnifiedTitlebarMetrics(); };
}

View ravoUnifiedHeaderBar(
    View content, int minHeight, double trailingPadding, double verticalPadding, const QColor& backgroundColor) {
    const View bar = layers(std::move(content)).fillWidth().minHeight(minHeight).background(backgroundColor);
    return RavoWindowDragArea(bar).padding([=, metrics = ravoTitlebarMetrics(bar)] {
        return Insets(metrics().leadingClearance, verticalPadding, trailingPadding, verticalPadding);
    });
}

View ravoSidebarTitlebarClearance(View content, double extraTop) {
    const View frame = layers(std::move(content));
    return frame.padding([extraTop, metrics = ravoTitlebarMetrics(frame)] {
        return Insets(0, extraTop + metrics().sidebarTopClearance, 0, 0);
    });
}

View RavoWindowDragArea(const View& view) {
    return view.dragsWindow([element = &view.element()] { performDoubleClickAction(*element->window()); });
}

} // namespace ravo

#include "RavoKit/Design/RavoToastBanner.h"

#include "RavoKit/Design/RavoDesign.h"

#include <cmath>

namespace ravo {

View RavoToastBanner(Live<QString> message, Live<bool> isError, RavoToastClicks clicks) {
    using namespace RavoGlassTokens;
    const View mark = icon(either(isError, "exclamationmark.triangle.fill", "checkmark.circle.fill"))
                          .color(either(isError, warning, success));
    // Heard by its text wherever the focus is, also as it takes the place of one that still shows.
    const View banner = row({.spacing = 8}, mark, label(message).font(Fonts::callout.weighted(Weight::Medium)).lines(3))
                            .notice(message)
                            .accessibleName(message)
                            .color(white())
                            .padding(16, 10)
                            .background(black(0.84), capsule)
                            .border(borderSubtle)
                            .shadow({black(0.35), 12, {0, 4}})
                            .id("toast");
    return clicks == RavoToastClicks::stop ? banner.onClick([] {}) : banner.passesClicks();
}

View ravoToastLayer(Live<std::optional<QString>> message, Live<bool> isError, int bottomInset, RavoToastClicks clicks) {
    using namespace std::chrono_literals;
    // On its way out the banner keeps what it last said.
    const auto lastShown = [message]<typename T>(Live<T> value) {
        return [message, value, last = T()]() mutable { return last = message() ? value() : last; };
    };
    const Live<double> presence = eased([message] { return message() ? 1.0 : 0.0; }, 200ms);
    return RavoToastBanner(lastShown(Live<QString>([message] { return *message(); })), lastShown(isError), clicks)
        .anchor(Align::Bottom)
        .offset([presence, bottomInset] { return QPointF(0, -bottomInset * presence()); })
        .opacity(presence)
        .visible([presence] { return presence() > 0; });
}

} // namespace ravo

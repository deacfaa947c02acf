#pragma once

// A short notice. Its owner decides when it comes and goes. Main thread only.

#include "Platform/Views/View.h"

namespace ravo {

enum class RavoToastClicks { passThrough, stop };

View RavoToastBanner(Live<QString> message, Live<bool> isError, RavoToastClicks clicks = RavoToastClicks::passThrough);

/// The banner as the top layer of a window: it slides in from the bottom while there is a message, and out again.
View ravoToastLayer(Live<std::optional<QString>> message, Live<bool> isError, int bottomInset, RavoToastClicks clicks);

} // namespace ravo

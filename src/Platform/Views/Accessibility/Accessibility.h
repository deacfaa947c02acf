#pragma once

namespace ravo {

/// Lets screen readers see each view's role, name and state, and press buttons. Main thread only.
void installAccessibility();

} // namespace ravo

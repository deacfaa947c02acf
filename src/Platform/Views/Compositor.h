#pragma once

namespace ravo {

/// Whether windows can have see-through parts, such as rounded corners. Main thread only.
bool hasCompositor();

} // namespace ravo

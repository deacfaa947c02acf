#pragma once

namespace ravo {

/// While a screen reader listens, Qt's bridge holds each key that comes from the window system until the reader
/// answers, and frees its copy only as it hands the key on to a window that still exists: a key that it still held as
/// the program ended was never freed. Has the bridge hand back every key that it holds, and drops them, so that none
/// reaches a view. For the end of the program, after the last turn of its event loop, which is when
/// `installAccessibility` has it run. Main thread only.
void dropKeysHeldForAReader();

} // namespace ravo

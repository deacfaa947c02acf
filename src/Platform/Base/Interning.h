#pragma once

#include <QHashFunctions>

#include <vector>

namespace ravo {

/// Lets a QString or QByteArray share the storage of an equal one that this thread has seen lately. Any thread.
template <typename Text>
void intern(Text& text) {
    thread_local std::vector<Text> recent(2048);
    Text& slot = recent[qHash(text) % recent.size()];
    if (slot != text) {
        slot = text;
        slot.squeeze();
    }
    text = slot;
}

} // namespace ravo

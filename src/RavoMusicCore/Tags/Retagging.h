#pragma once

#include <QByteArray>

namespace ravo {

/// How a file gets new tags: `head` takes the place of everything before `audioStart`. A plain value.
struct Retagging {
    QByteArray head;
    qint64 audioStart = 0;
};

} // namespace ravo

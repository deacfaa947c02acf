#pragma once

#include "Platform/Base/Text.h"

// Splits the text files that the engine reads into lines. Any thread.

namespace ravo {

/// The lines of a CUE sheet or an LRC file, trimmed and without the blank ones. Only CR and LF end a line there.
inline QStringList trimmedLines(QString text) {
    QStringList lines;
    for (const QStringView line : QStringView(text.replace(u'\r', u'\n')).split(u'\n')) {
        if (QString trimmed = trimmedSpaces(line); !trimmed.isEmpty())
            lines.append(std::move(trimmed));
    }
    return lines;
}

} // namespace ravo

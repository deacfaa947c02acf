#pragma once

#include "Platform/Base/JsonValue.h"

#include <string>

// Streams JSON text, as records are written. One thread at a time.

namespace ravo {

struct JsonStyle {
    /// One value to a line, indented by two spaces, with " : " after a key.
    bool pretty = false;
    /// Heeded by encodeJson. A bare writer leaves the order to its caller.
    bool sortedKeys = false;
    /// Writes "/" as "\/".
    bool escapedSlashes = false;
};

/// Writes JSON as it is told, without building a tree. A number that is not finite throws JsonError.
class JsonWriter {
public:
    using Sink = std::function<void(QByteArrayView)>;
    using ElementWriter = std::function<void(JsonWriter&, std::size_t index)>;

    /// The sink gets the text in large pieces, the last of them from finish().
    explicit JsonWriter(Sink sink, JsonStyle style = {}) : m_sink(std::move(sink)), m_style(style) {}
    void finish();

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);
    /// A whole array. The elements of a long one are encoded on all cores, each through the writer it is given.
    void array(std::size_t count, const ElementWriter& writeElement);

    void null();
    void boolean(bool value);
    void integer(std::int64_t value);
    void unsignedInteger(std::uint64_t value);
    /// The shortest digits that read back as the same number, at its own precision.
    void number(double value);
    void number(float value);
    void text(QStringView value);
    void utf8(std::string_view value);

private:
    void writeSideBySide(std::size_t first, const ElementWriter& writeElement);
    void open(char bracket);
    void close(char bracket);
    void beginValue();
    void breakLine();
    template <typename Number>
    void writeNumber(Number value);

    Sink m_sink;
    JsonStyle m_style;
    std::string m_buffer;
    int m_depth = 0;
    bool m_isFirstInContainer = true;
    bool m_followsKey = false;
};

} // namespace ravo

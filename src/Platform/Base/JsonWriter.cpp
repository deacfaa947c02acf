/*
 * Appends JSON text to a buffer and passes it to the sink in pieces. Each value first goes through
 * beginValue, which uses two flags to decide on a comma and a line break; open and close keep the
 * depth that sets the indentation. Long arrays are split into runs, encoded by separate writers in
 * parallel and handed to the sink in order. finish() must come last, or the remaining buffer is
 * lost.
 */
#include "Platform/Base/JsonWriter.h"

#include "Platform/Base/WorkQueue.h"

#include <QStringEncoder>
#include <QVarLengthArray>

#include <fmt/compile.h>

#include <cmath>

namespace ravo {
namespace {

// A threshold, not a limit: the size is checked when a container closes, so a piece can be larger.
constexpr std::size_t pieceSize = 256 * 1024;

// A long array is encoded a batch at a time, so that little of its text is ever in memory.
constexpr std::size_t runLength = 128;
constexpr std::size_t runsInBatch = 32;
constexpr std::size_t batchLength = runLength * runsInBatch;

void appendEscaped(std::string& output, char character) {
    constexpr std::string_view special = "\"\\/\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\/bfnrt";
    if (const std::size_t index = special.find(character); index != special.npos)
        output.append({'\\', letters[index]});
    else
        output += fmt::format("\\u{:04x}", int{character});
}

} // namespace

void JsonWriter::finish() {
    m_sink(QByteArrayView(m_buffer.data(), std::ssize(m_buffer)));
    m_buffer.clear();
}

void JsonWriter::key(std::string_view name) {
    utf8(name);
    m_buffer += m_style.pretty ? " : " : ":";
    // Set after utf8(), which treats the name as a value and would otherwise use up the flag
    // itself.
    m_followsKey = true;
}

void JsonWriter::array(std::size_t count, const ElementWriter& writeElement) {
    beginArray();
    std::size_t index = 0;
    // Only full batches of 4096 go parallel. With 10000 elements, two batches cover the first 8192
    // and the loop below writes the other 1808. The index stays at or below count, so the unsigned
    // difference cannot wrap.
    for (; count - index >= batchLength; index += batchLength)
        writeSideBySide(index, writeElement);
    for (; index < count; ++index)
        writeElement(*this, index);
    endArray();
}

void JsonWriter::writeSideBySide(std::size_t first, const ElementWriter& writeElement) {
    std::array<QByteArray, runsInBatch> runs;
    parallelFor(runs.size(), [&](std::size_t run) {
        const std::size_t start = first + run * runLength;
        // Each run has its own writer and its own slot in `runs`, so the threads share no output.
        // The depth is carried over for the indentation, and every run but the one at element 0
        // begins with a comma.
        JsonWriter writer([&](QByteArrayView piece) { runs[run].append(piece); }, m_style);
        writer.m_depth = m_depth;
        writer.m_isFirstInContainer = start == 0;
        for (std::size_t index = start; index < start + runLength; ++index)
            writeElement(writer, index);
        writer.finish();
    });
    // What is already buffered, such as the opening bracket, has to reach the sink before the runs
    // do.
    finish();
    std::ranges::for_each(runs, std::ref(m_sink));
    // The elements went through other writers, so this one must be told that the array has
    // content; the next element then gets its comma.
    m_isFirstInContainer = false;
}

void JsonWriter::null() {
    beginValue();
    m_buffer += "null";
}

void JsonWriter::boolean(bool value) {
    beginValue();
    m_buffer += value ? "true" : "false";
}

template <typename Number>
void JsonWriter::writeNumber(Number value) {
    // Checked before beginValue, so a refused number leaves no stray comma in the buffer.
    if (!std::isfinite(value))
        throw JsonError("JSON cannot hold a number that is not finite.");
    beginValue();
    char digits[40];
    m_buffer.append(digits, fmt::format_to(digits, FMT_COMPILE("{}"), value));
}

void JsonWriter::integer(std::int64_t value) {
    writeNumber(value);
}

void JsonWriter::unsignedInteger(std::uint64_t value) {
    writeNumber(value);
}

void JsonWriter::number(double value) {
    writeNumber(value);
}

void JsonWriter::number(float value) {
    writeNumber(value);
}

void JsonWriter::text(QStringView value) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Sized for the longest possible encoding; short texts stay on the stack.
    QVarLengthArray<char, 1024> bytes(encoder.requiredSpace(value.size()));
    utf8({bytes.data(), encoder.appendToBuffer(bytes.data(), value)});
}

void JsonWriter::utf8(std::string_view value) {
    // Taking the byte as unsigned keeps those of multi-byte characters, 0x80 and up, from counting
    // as negative and being escaped.
    const auto needsEscape = [this](unsigned char character) {
        return character < 0x20 || character == '"' || character == '\\'
            || (character == '/' && m_style.escapedSlashes);
    };
    beginValue();
    m_buffer += '"';
    for (auto start = value.begin(); start != value.end();) {
        // Copies everything up to the next special character in one go, then escapes that one and
        // resumes after it.
        auto end = std::find_if(start, value.end(), needsEscape);
        m_buffer.append(start, end);
        if (end != value.end())
            appendEscaped(m_buffer, *end++);
        start = end;
    }
    m_buffer += '"';
}

void JsonWriter::open(char bracket) {
    beginValue();
    m_buffer += bracket;
    ++m_depth;
    m_isFirstInContainer = true;
}

void JsonWriter::close(char bracket) {
    // Lowered first, so the bracket lines up with the line that opened the container. An empty
    // container gets no break and stays “[]” or “{}”.
    --m_depth;
    if (!m_isFirstInContainer)
        breakLine();
    m_buffer += bracket;
    // The closed container is itself an element of the one around it, so whatever follows needs a
    // comma.
    m_isFirstInContainer = false;
    if (m_buffer.size() >= pieceSize)
        finish();
}

void JsonWriter::beginValue() {
    // A value after a key stays on its line; the comma and break were already written in front of
    // the key.
    if (std::exchange(m_followsKey, false))
        return;
    if (!std::exchange(m_isFirstInContainer, false))
        m_buffer += ',';
    if (m_depth > 0)
        breakLine();
}

void JsonWriter::breakLine() {
    if (m_style.pretty)
        m_buffer.append(1, '\n').append(2 * m_depth, ' ');
}

} // namespace ravo

#include "RavoMusicCore/Tags/ID3Downgrade.h"

#include "RavoMusicCore/Tags/ID3Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ravo::id3 {

namespace {

/// What follows the encoding byte of a frame, one character per field: `t` is a text in the frame's
/// encoding, `l` a Latin-1 text, a digit that many bytes.
struct Layout {
    std::string_view id;
    std::string_view fields;
    std::string_view repeatedFields; ///< Fill the rest; when there are none, the rest is plain bytes.
};

constexpr Layout textLayout{"T", "", "t"};

constexpr std::array layouts = std::to_array<Layout>({
    {"APIC", "l1t", ""},
    {"COMM", "3", "t"},
    {"COMR", "l8l1tt", ""},
    {"GEOB", "ltt", ""},
    {"GRP1", "", "t"},
    {"IPLS", "", "t"},
    {"MVIN", "", "t"},
    {"MVNM", "", "t"},
    {"OWNE", "l8", "t"},
    {"SYLT", "5t", "t4"},
    {"USER", "3", "t"},
    {"USLT", "3", "t"},
    {"WFED", "", "t"},
    {"WXXX", "t", ""},
    textLayout,
});

/// Moves one field from the front of `rest` to the end of `output`. False for an invalid text.
bool convertField(char field, Encoding encoding, QByteArrayView& rest, QByteArray& output) {
    const QByteArrayView before = rest;
    if (field == 't') {
        const QByteArrayView bytes = takeTerminated(rest, encoding);
        const std::optional<QString> text = decodeCharacters(bytes, encoding);
        if (!text)
            return false;
        output += encodeUtf16(*text);
        if (before.size() - rest.size() > bytes.size())
            output.append(2, '\0');
        return true;
    }
    if (field == 'l')
        takeTerminated(rest, Encoding::latin1);
    else
        rest = rest.sliced(std::min<qsizetype>(field - '0', rest.size()));
    output.append(before.chopped(rest.size()));
    return true;
}

std::optional<QByteArray> convertedToUtf16(const Layout& layout, Encoding encoding, QByteArrayView rest) {
    QByteArray output(1, static_cast<char>(Encoding::utf16));
    const auto convert = [&](std::string_view fields) {
        return std::ranges::all_of(
            fields, [&](char field) { return rest.isEmpty() || convertField(field, encoding, rest, output); });
    };
    bool isValid = convert(layout.fields);
    while (isValid && !layout.repeatedFields.empty() && !rest.isEmpty())
        isValid = convert(layout.repeatedFields);
    return isValid ? std::optional(output.append(rest)) : std::nullopt;
}

void downgradeTexts(Frame& frame) {
    const auto layout = std::ranges::find_if(layouts, [&](const Layout& row) { return frame.id.startsWith(row.id); });
    const auto encoding = static_cast<Encoding>(frame.payload.front());
    if (!frame.isReadable() || layout == layouts.end() || encoding <= Encoding::utf16)
        return;
    if (std::optional<QByteArray> payload =
            convertedToUtf16(*layout, encoding, QByteArrayView(frame.payload).sliced(1)))
        frame.payload = std::move(*payload);
    else // Mislabelled text keeps its bytes, under the allowed encoding with the same terminator.
        frame.payload[0] = static_cast<char>(encoding == Encoding::utf16BigEndian ? Encoding::utf16 : Encoding::latin1);
}

/// A chapter or a table of contents ends in frames of its own.
QByteArrayView embeddedFramesOf(const Frame& frame) {
    QByteArrayView rest = frame.payload;
    takeTerminated(rest, Encoding::latin1);
    const qsizetype fixedSize = frame.id == "CHAP" ? 16 : 2;
    if (rest.size() < fixedSize)
        return {};
    int childCount = frame.id == "CTOC" ? static_cast<quint8>(rest[1]) : 0;
    rest = rest.sliced(fixedSize);
    while (childCount-- > 0)
        takeTerminated(rest, Encoding::latin1);
    return rest;
}

void downgradeEmbeddedFrames(Frame& frame) {
    const QByteArrayView embedded = embeddedFramesOf(frame);
    FrameList list = parseFrames(4, embedded);
    if (!list.isWhole)
        return;
    std::ranges::for_each(list.frames, downgradeTexts);
    frame.payload = frame.payload.chopped(embedded.size()) + encodeFrames(list.frames);
}

} // namespace

void downgradeToV3(Frame& frame) {
    if (frame.isReadable() && (frame.id == "CHAP" || frame.id == "CTOC"))
        downgradeEmbeddedFrames(frame);
    else
        downgradeTexts(frame);
}

} // namespace ravo::id3

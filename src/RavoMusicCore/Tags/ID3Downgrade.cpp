#include "RavoMusicCore/Tags/ID3Downgrade.h"

#include "RavoMusicCore/Tags/ID3Text.h"

#include <QRegularExpression>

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

/// ID3v2.3 has one value per text frame. TXXX keeps its description apart; the lists of people have no such rule.
void joinValues(Frame& frame) {
    const auto encoding = static_cast<Encoding>(frame.payload.front());
    const bool isText = frame.id.startsWith('T') && frame.id != "TIPL" && frame.id != "TMCL";
    if (!frame.isReadable() || !isText || encoding > Encoding::utf16)
        return;
    QByteArrayView values = QByteArrayView(frame.payload).sliced(1);
    if (frame.id == "TXXX")
        takeTerminated(values, encoding);
    std::optional<QStringList> texts = decodeValues(values, encoding);
    if (!texts)
        return;
    texts->removeAll(QString());
    if (texts->size() < 2)
        return;
    const QString joined = texts->join(u'/');
    frame.payload = frame.payload.chopped(values.size())
                        .append(encoding == Encoding::latin1 ? joined.toLatin1() : encodeUtf16(joined));
}

void fitFrame(Frame& frame) {
    downgradeTexts(frame);
    joinValues(frame);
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
    std::ranges::for_each(list.frames, fitFrame);
    frame.payload = frame.payload.chopped(embedded.size()) + encodeFrames(list.frames);
}

std::optional<QStringList> valuesOf(const Frame& frame) {
    return decodeValues(QByteArrayView(frame.payload).sliced(1), static_cast<Encoding>(frame.payload.front()));
}

/// The parts of a time stamp that ID3v2.3 keeps, as the texts of TYER, TDAT (day and month) and TIME.
struct DateParts {
    QString year;
    QString dayAndMonth;
    QString time;
};

/// Nothing unless the frame holds one time stamp, from a year alone to the second.
std::optional<DateParts> datePartsOf(const Frame& frame) {
    static const QRegularExpression stamp(
        "^([0-9]{4})(?:-([0-9]{2})(?:-([0-9]{2})(?:[T ]([0-9]{2})(?::([0-9]{2})(?::[0-9]{2})?)?)?)?)?$");
    std::optional<QStringList> values = frame.isReadable() ? valuesOf(frame) : std::nullopt;
    if (values)
        values->removeAll(QString());
    if (!values || values->size() != 1)
        return std::nullopt;
    const QRegularExpressionMatch match = stamp.match(values->front().trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const auto joined = [&](int first, int second) {
        return match.hasCaptured(first) && match.hasCaptured(second) ? match.captured(first) + match.captured(second)
                                                                     : QString();
    };
    return DateParts{match.captured(1), joined(3, 2), joined(4, 5)};
}

Frame withText(const Frame& frame, const char* id, const QString& digits) {
    Frame copy = frame;
    copy.id = id;
    copy.payload = static_cast<char>(Encoding::latin1) + digits.toLatin1();
    return copy;
}

bool holdsAny(const std::vector<Frame>& frames, std::initializer_list<QByteArrayView> ids) {
    return std::ranges::any_of(frames, [&](const Frame& frame) { return std::ranges::count(ids, frame.id) > 0; });
}

/// A stamp that ID3v2.3 cannot hold, and one that a frame of that version already stands for, stay as they are.
void moveDates(std::vector<Frame>& frames) {
    const bool hasOldDate = holdsAny(frames, {"TYER", "TDAT", "TIME"});
    const bool hasOldOriginal = holdsAny(frames, {"TORY"});
    std::vector<Frame> moved;
    for (Frame& frame : frames) {
        const std::optional<DateParts> parts =
            (frame.id == "TDRC" && !hasOldDate) || (frame.id == "TDOR" && !hasOldOriginal) ? datePartsOf(frame)
                                                                                           : std::nullopt;
        if (!parts)
            moved.push_back(std::move(frame));
        else if (frame.id == "TDOR")
            moved.push_back(withText(frame, "TORY", parts->year));
        else {
            moved.push_back(withText(frame, "TYER", parts->year));
            if (!parts->dayAndMonth.isEmpty())
                moved.push_back(withText(frame, "TDAT", parts->dayAndMonth));
            if (!parts->time.isEmpty())
                moved.push_back(withText(frame, "TIME", parts->time));
        }
    }
    frames = std::move(moved);
}

bool isListOfPeople(const Frame& frame) {
    return frame.isReadable() && (frame.id == "IPLS" || frame.id == "TIPL" || frame.id == "TMCL");
}

/// The role and name pairs of the frames in one list: the involved people, then the musicians. A name that is
/// missing stays missing, so that the pairs that follow are not shifted.
std::optional<QStringList> peopleIn(const std::vector<Frame>& frames) {
    QStringList people;
    for (const char* kind : {"IPLS", "TIPL", "TMCL"}) {
        for (const Frame& frame : frames) {
            const std::optional<QStringList> values =
                frame.id == kind && isListOfPeople(frame) ? valuesOf(frame) : QStringList();
            if (!values)
                return std::nullopt;
            people += *values;
            if (people.size() % 2 != 0)
                people.append(QString());
        }
    }
    return people;
}

bool isLatin1(const QStringList& texts) {
    return std::ranges::all_of(texts, [](const QString& text) {
        return std::ranges::all_of(text, [](QChar character) { return character.unicode() <= 0xFF; });
    });
}

/// In place of the first of the lists, in Latin-1 where it can be: readers of ID3v2.3 show lists in that best.
void mergePeople(std::vector<Frame>& frames) {
    const auto isOfVersion4 = [](const Frame& frame) { return isListOfPeople(frame) && frame.id != "IPLS"; };
    if (std::ranges::none_of(frames, isOfVersion4))
        return;
    const std::optional<QStringList> people = peopleIn(frames);
    if (!people)
        return;
    const bool inLatin1 = isLatin1(*people);
    QByteArray payload(1, static_cast<char>(inLatin1 ? Encoding::latin1 : Encoding::utf16));
    for (const QString& value : *people)
        payload += inLatin1 ? value.toLatin1() + '\0' : encodeUtf16(value) + QByteArray(2, '\0');

    const auto first = std::ranges::find_if(frames, isListOfPeople);
    Frame merged = *first;
    merged.id = "IPLS";
    merged.payload = std::move(payload);
    const auto at = first - frames.begin();
    std::erase_if(frames, isListOfPeople);
    frames.insert(frames.begin() + at, std::move(merged));
}

} // namespace

void downgradeToV3(std::vector<Frame>& frames) {
    moveDates(frames);
    mergePeople(frames);
    for (Frame& frame : frames) {
        if (frame.isReadable() && (frame.id == "CHAP" || frame.id == "CTOC"))
            downgradeEmbeddedFrames(frame);
        else
            fitFrame(frame);
    }
}

} // namespace ravo::id3

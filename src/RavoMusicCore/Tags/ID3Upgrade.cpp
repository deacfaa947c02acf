#include "RavoMusicCore/Tags/ID3Upgrade.h"

#include "Platform/Base/ByteReader.h"

#include <algorithm>
#include <array>

namespace ravo::id3 {

namespace {

struct Counterpart {
    const char* v2;
    const char* v3;
};

/// Every frame of ID3v2.2 but the encrypted meta frame (CRM) has one, and so have the sort orders and the like that
/// one music store added. Only PIC and LNK lay their payloads out otherwise.
// clang-format off
constexpr auto counterparts = std::to_array<Counterpart>({
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"EQU", "EQUA"}, {"ETC", "ETCO"},
    {"GEO", "GEOB"}, {"GP1", "GRP1"}, {"IPL", "IPLS"}, {"LNK", "LINK"}, {"MCI", "MCDI"}, {"MLL", "MLLT"},
    {"MVI", "MVIN"}, {"MVN", "MVNM"}, {"PIC", "APIC"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"},
    {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"}, {"TCO", "TCON"},
    {"TCP", "TCMP"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"}, {"TFT", "TFLT"},
    {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"},
    {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"},
    {"TP3", "TPE3"}, {"TP4", "TPE4"}, {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"},
    {"TRK", "TRCK"}, {"TS2", "TSO2"}, {"TSA", "TSOA"}, {"TSC", "TSOC"}, {"TSI", "TSIZ"}, {"TSP", "TSOP"},
    {"TSS", "TSSE"}, {"TST", "TSOT"}, {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"}, {"TXT", "TEXT"},
    {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"}, {"WAF", "WOAF"}, {"WAR", "WOAR"},
    {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"},
});
// clang-format on

/// What a picture's three-letter format is called as a MIME type. "-->" marks a link in both versions.
constexpr auto imageTypes = std::to_array<Counterpart>({{"JPG", "image/jpeg"}, {"PNG", "image/png"}, {"-->", "-->"}});

std::optional<QByteArray> counterpartOf(QByteArrayView v2) {
    const auto row =
        std::ranges::find_if(counterparts, [&](const Counterpart& each) { return v2 == QByteArrayView(each.v2); });
    return row == counterparts.end() ? std::nullopt : std::optional(QByteArray(row->v3));
}

/// Empty for a format left blank, as ID3v2.3 allows too; nothing for one with a character that no type has.
std::optional<QByteArray> mimeTypeOf(QByteArrayView format) {
    const auto row = std::ranges::find_if(
        imageTypes, [&](const Counterpart& each) { return format.compare(each.v2, Qt::CaseInsensitive) == 0; });
    if (row != imageTypes.end())
        return QByteArray(row->v3);
    const QByteArray name = format.toByteArray().replace('\0', ' ').trimmed().toLower();
    const bool isName = std::ranges::all_of(name, [](char byte) { return byte > ' ' && byte < 0x7F; });
    if (!isName)
        return std::nullopt;
    return name.isEmpty() ? name : "image/" + name;
}

/// Encoding, image format, then what APIC has too.
std::optional<QByteArray> pictureOf(QByteArrayView payload) {
    ByteReader reader(payload);
    if (!reader.has(5))
        return std::nullopt;
    const QByteArrayView encoding = reader.bytes(1);
    const std::optional<QByteArray> mimeType = mimeTypeOf(reader.bytes(3));
    return mimeType ? std::optional(encoding.toByteArray() + *mimeType + '\0' + reader.rest().toByteArray())
                    : std::nullopt;
}

/// The identifier of the frame that is linked to, then what LINK has too.
std::optional<QByteArray> linkOf(QByteArrayView payload) {
    const std::optional<QByteArray> linked = payload.size() >= 3 ? counterpartOf(payload.first(3)) : std::nullopt;
    return linked ? std::optional(*linked + payload.sliced(3).toByteArray()) : std::nullopt;
}

} // namespace

void upgradeFromV2(Frame& frame) {
    std::optional<QByteArray> id = counterpartOf(frame.id);
    std::optional<QByteArray> payload = frame.payload;
    if (frame.id == "PIC")
        payload = pictureOf(frame.payload);
    else if (frame.id == "LNK")
        payload = linkOf(frame.payload);
    if (id && payload) {
        frame.id = std::move(*id);
        frame.payload = std::move(*payload);
    }
}

} // namespace ravo::id3

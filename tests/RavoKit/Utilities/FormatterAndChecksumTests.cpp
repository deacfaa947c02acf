/*
 * Compares size, rate, duration, percentage and CSV texts with literals, and file digests with a
 * known SHA-256 value or with hashes of bytes laid out by hand.
 */
#include "Platform/Base/Crypto.h"
#include "Platform/Base/File.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoKit/Utilities/RavoChecksum.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(RavoByteFormatter, GivesFixedTextsEvenInTurkey) {
    using namespace RavoByteFormatter;
    // Has to exist before the table, since the formatting calls run while the table is being
    // built.
    const TurkishLocale turkish;
    const std::pair<QString, QString> cases[] = {{format(-5), "0 B"}, {format(999'999), "1000.0 KB"},
        {format(1'500'000), "1.5 MB"}, {format(1'234'567'890'123), "1.23 TB"}, {formatRate(NAN), "0 B/s"},
        {formatRate(999.5), "1000 B/s"}, {formatRate(2.5e12), "2500.00 GB/s"}, {formatDuration(NAN), "00:00"},
        {formatDuration(59.5), "01:00"}, {formatDuration(90'061), "25:01:01"}, {csvSafeField("=\"a"), R"("'=""a")"},
        {csvSafeField(""), R"("")"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(savingsPercent(100, 150), -50);
}

TEST(RavoChecksum, HashesTheWholeFileOrItsEnds) {
    const TemporaryFolder folder;
    EXPECT_EQ(RavoChecksum::sha256(folder.write("abc", "abc"), 2),
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The hashed bytes are the length 5 as eight little-endian bytes, then the first two and the
    // last two of the file, so the middle c is left out.
    EXPECT_EQ(RavoChecksum::partialFingerprint(folder.write("five", "abcde"), 2),
        Sha256::of(QByteArray("\5\0\0\0\0\0\0\0abde", 12)).toHex());
    // Three bytes with ends of three go in once, not twice.
    EXPECT_EQ(
        RavoChecksum::partialFingerprint(folder / "abc", 3), Sha256::of(QByteArray("\3\0\0\0\0\0\0\0abc", 11)).toHex());
    EXPECT_THROW(RavoChecksum::sha256(folder / "missing", 2), FileError);
}

} // namespace
} // namespace ravo

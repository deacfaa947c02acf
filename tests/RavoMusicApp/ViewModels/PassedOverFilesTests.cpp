/*
 * Fills a PassedOverFiles with one, three or 2000 failed files and checks the notice it gives in
 * English and in Turkish, both while the queue goes on and once it is spent.
 */
#include "RavoKit/Localization/RavoLanguage.h"
#include "RavoMusicApp/ViewModels/PassedOverFiles.h"

#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(PassedOverFiles, NameTheFirstCountTheOthersAndSayWhetherPlaybackStopped) {
    struct Case {
        int count;
        bool queueIsSpent;
        const char* en;
        const char* tr;
    };
    const Case cases[] = {
        {1, false, "Playback error: “1.flac”: No such file or directory",
            "Oynatma hatası: “1.flac”: No such file or directory"},
        {3, false,
            "Playback error: “1.flac”: No such file or directory; 2 more could not be played, see Settings & Logs.",
            "Oynatma hatası: “1.flac”: No such file or directory; 2 dosya daha çalınamadı, bkz. Ayarlar & Loglar."},
        {1, true, "Playback stopped: “1.flac” could not be played: No such file or directory",
            "Oynatma durdu: “1.flac” çalınamadı: No such file or directory"},
        {2000, true,
            "Playback stopped: “1.flac” could not be played: No such file or directory; 1999 more could not be played "
            "either, see Settings & Logs.",
            "Oynatma durdu: “1.flac” çalınamadı: No such file or directory; 1999 dosya daha çalınamadı, bkz. Ayarlar & "
            "Loglar."},
    };
    for (const auto& [count, queueIsSpent, en, tr] : cases) {
        PassedOverFiles files;
        // Only the first file fails with the reason that the notices quote. The others get a
        // different one, so a notice built from the last file would not match. With a count of 3,
        // 1.flac is named and the other two become "2 more".
        for (int number = 1; number <= count; ++number)
            files.add(QString::number(number) + ".flac", number == 1 ? "No such file or directory" : "Is a directory");
        EXPECT_EQ(files.notice(queueIsSpent), en);
        RavoLanguage::setCurrent(RavoLanguage::tr);
        EXPECT_EQ(files.notice(queueIsSpent), tr);
        // The language is shared by the whole process, so it goes back to English for the next
        // case.
        RavoLanguage::setCurrent(RavoLanguage::en);
    }
}

} // namespace
} // namespace ravo

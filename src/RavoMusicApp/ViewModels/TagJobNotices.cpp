#include "RavoMusicApp/ViewModels/TagJobNotices.h"

#include "RavoKit/Localization/RavoText.h"

namespace ravo {
namespace {

/// How a notice ends: with a full stop when every file was done, else with how many were not and the first of them by
/// name.
QString failureEnding(const FileJobResult& result, bool isRename) {
    if (result.failures == 0)
        return ".";
    const int more = result.failures - 1;
    const QString name = result.firstFailure;
    if (isRename) {
        return more == 0
            ? ravoFormat("; {} skipped: “{}”, see Settings & Logs.", "; {} dosya atlandı: “{}”, bkz. Ayarlar & Loglar.",
                result.failures, name)
            : ravoFormat("; {} skipped: “{}” and {} more, see Settings & Logs.",
                "; {} dosya atlandı: “{}” ve {} dosya daha, bkz. Ayarlar & Loglar.", result.failures, name, more);
    }
    return more == 0
        ? ravoFormat("; {} could not be written: “{}”, see Settings & Logs.",
            "; {} dosyaya yazılamadı: “{}”, bkz. Ayarlar & Loglar.", result.failures, name)
        : ravoFormat("; {} could not be written: “{}” and {} more, see Settings & Logs.",
            "; {} dosyaya yazılamadı: “{}” ve {} dosya daha, bkz. Ayarlar & Loglar.", result.failures, name, more);
}

/// Written to their files, or kept in the library alone for a format whose tags are not written.
int updatedTracks(const FileJobResult& result) {
    return result.changedFiles + result.catalogOnly;
}

/// Whether the notice says that nothing was done: only when something failed, since a job in which nothing failed
/// keeps its usual words, even for none.
bool noneDone(int done, const FileJobResult& result) {
    return done == 0 && result.failures > 0;
}

} // namespace

QString batchTagNotice(const FileJobResult& result) {
    const int updated = updatedTracks(result);
    const QString opening = noneDone(updated, result)
        ? ravoText("No tags were updated", "Hiçbir parça etiketlenmedi")
        : ravoFormat("Updated tags on {} track(s) ({} written to audio files, {} catalog-only)",
            "{} parça etiketlendi ({} ses dosyasına yazıldı, {} kütüphanede)", updated, result.changedFiles,
            result.catalogOnly);
    return opening + failureEnding(result, false);
}

QString filenameTagNotice(const FileJobResult& result) {
    const int updated = updatedTracks(result);
    const QString opening = noneDone(updated, result)
        ? ravoText("No filenames were parsed into tags", "Hiçbir parça dosya adından etiketlenmedi")
        : ravoFormat("Parsed filenames into tags for {} track(s) ({} written to disk)",
            "{} parça dosya adından etiketlendi ({} diske yazıldı)", updated, result.changedFiles);
    return opening + failureEnding(result, false);
}

QString renameNotice(const FileJobResult& result, FilenameTemplate nameTemplate) {
    const QString opening = noneDone(result.changedFiles, result)
        ? ravoText("No file was renamed", "Hiçbir dosya yeniden adlandırılmadı")
        : ravoFormat("Renamed {} file(s) using template {}", "{} dosya yeniden adlandırıldı", result.changedFiles,
            displayExample(nameTemplate));
    return opening + failureEnding(result, true);
}

} // namespace ravo

/*
 * Keeps the first failure in full, only counts the later ones, and words them all as one notice.
 * `notice()` needs at least one `add()` before it, or the name and reason are blank.
 */
#include "RavoMusicApp/ViewModels/PassedOverFiles.h"

#include "RavoKit/Localization/RavoText.h"

namespace ravo {

void PassedOverFiles::add(const QString& name, const QString& reason) {
    if (m_count++ == 0) {
        m_firstName = name;
        m_firstReason = reason;
    }
}

QString PassedOverFiles::notice(bool queueIsSpent) const {
    QString notice = queueIsSpent
        ? ravoFormat("Playback stopped: “{}” could not be played: {}", "Oynatma durdu: “{}” çalınamadı: {}",
            m_firstName, m_firstReason)
        : ravoFormat("Playback error: “{}”: {}", "Oynatma hatası: “{}”: {}", m_firstName, m_firstReason);
    // The count includes the file already named: three failures give “2 more”, and a single one
    // adds nothing.
    if (const int more = m_count - 1; more > 0) {
        notice += queueIsSpent ? ravoFormat("; {} more could not be played either, see Settings & Logs.",
                      "; {} dosya daha çalınamadı, bkz. Ayarlar & Loglar.", more)
                               : ravoFormat("; {} more could not be played, see Settings & Logs.",
                                   "; {} dosya daha çalınamadı, bkz. Ayarlar & Loglar.", more);
    }
    return notice;
}

} // namespace ravo

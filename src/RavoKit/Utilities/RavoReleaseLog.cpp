/*
 * Loads release records from a file of JSON lines and gives their texts in a wanted language. The
 * reader keeps the records of one app or of all; each record then picks its own translation when
 * asked, falling back to the untranslated text.
 */
#include "RavoKit/Utilities/RavoReleaseLog.h"

#include "Platform/Base/Text.h"
#include "RavoKit/Utilities/JsonLines.h"

namespace ravo {
namespace {

template <typename Texts>
Texts localized(const std::map<QString, Texts>& translations, RavoLanguage language, const Texts& base) {
    // Tries the language, its parent and then English. A language without a parent is simply
    // looked up twice. An empty translation counts as none, so the search goes on.
    for (const RavoLanguage source :
        {language, language.fallbackParent().value_or(language), RavoLanguage(RavoLanguage::en)}) {
        const auto found = translations.find(source.rawValue());
        if (found != translations.end() && !found->second.isEmpty())
            return found->second;
    }
    return base;
}

} // namespace

QString RavoReleaseLogRecord::id() const {
    return formatText("{}-{}-{}-{}", timestamp, app, toVersion, toBuild);
}

QString RavoReleaseLogRecord::shortDate() const {
    return firstCharacters(timestamp, 10);
}

QString RavoReleaseLogRecord::localizedSummary(RavoLanguage language) const {
    return localized(summaryI18n, language, summary);
}

QStringList RavoReleaseLogRecord::localizedDetails(RavoLanguage language) const {
    return localized(detailsI18n, language, details);
}

std::vector<RavoReleaseLogRecord> RavoReleaseLogReader::load(const FilePath& file, const std::optional<QString>& app) {
    // With no app named every record passes; otherwise the names are compared without regard to
    // case.
    return readJsonLinesNewestFirst<RavoReleaseLogRecord>(
        file, [&](const RavoReleaseLogRecord& record) { return !app || record.app.toLower() == app->toLower(); });
}

std::vector<RavoReleaseLogRecord> RavoReleaseLogReader::loadBundled(
    const std::optional<QString>& app, const Bundle& bundle) {
    return load(bundle.resourceDirectory() / "release-log.jsonl", app);
}

} // namespace ravo

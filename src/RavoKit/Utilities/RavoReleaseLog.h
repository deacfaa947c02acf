/*
 * Holds one release as a plain value, together with the mapping between its members and the JSON
 * keys it is read from. A reader turns a file, or the one in a bundle's resources, into such
 * records. The derived texts, such as the id and the localized summary, are worked out from the
 * members at each call and stored nowhere.
 */
#pragma once

#include "Platform/Base/Bundle.h"
#include "RavoKit/Localization/RavoLanguage.h"

namespace ravo {

/// One release in a program's history.
struct RavoReleaseLogRecord {
    QString timestamp;
    QString app;
    QString fromVersion = "0.0.0";
    QString toVersion = "1.0.0";
    std::int64_t fromBuild = 0;
    std::int64_t toBuild = 100;
    QString bumpKind = "patch";
    QString section = "Changed";
    QString summary;
    QStringList details;
    // Both maps are keyed by a language's raw value, the form in which the lookup asks for it.
    std::map<QString, QString> summaryI18n;
    std::map<QString, QStringList> detailsI18n;
    QString gitCommit;

    // Built from timestamp, app, target version and target build only, so records that differ just
    // in their summary share an id, though they do not compare equal.
    QString id() const;
    // The first ten characters of the timestamp, with no parsing: it is a date only if the
    // timestamp begins with one written as YYYY-MM-DD.
    QString shortDate() const;
    QString localizedSummary(RavoLanguage language) const;
    QStringList localizedDetails(RavoLanguage language) const;

    friend bool operator==(const RavoReleaseLogRecord&, const RavoReleaseLogRecord&) = default;

    static constexpr auto jsonFields() {
        using Record = RavoReleaseLogRecord;
        // These keys are the file's format. Two are spelled unlike their members, "summary_i18n"
        // and "details_i18n", so renaming a member must leave its key alone.
        return std::tuple{jsonDefaulted("timestamp", &Record::timestamp), jsonDefaulted("app", &Record::app),
            jsonDefaulted("fromVersion", &Record::fromVersion), jsonDefaulted("toVersion", &Record::toVersion),
            jsonDefaulted("fromBuild", &Record::fromBuild), jsonDefaulted("toBuild", &Record::toBuild),
            jsonDefaulted("bumpKind", &Record::bumpKind), jsonDefaulted("section", &Record::section),
            jsonDefaulted("summary", &Record::summary), jsonDefaulted("details", &Record::details),
            jsonDefaulted("summary_i18n", &Record::summaryI18n), jsonDefaulted("details_i18n", &Record::detailsI18n),
            jsonDefaulted("gitCommit", &Record::gitCommit)};
    }
};

/// Reads release histories, newest first: of one app, or of all if none is named. Never fails. Any thread.
namespace RavoReleaseLogReader {

std::vector<RavoReleaseLogRecord> load(const FilePath& file, const std::optional<QString>& app);
std::vector<RavoReleaseLogRecord> loadBundled(const std::optional<QString>& app, const Bundle& bundle = Bundle::main());

} // namespace RavoReleaseLogReader
} // namespace ravo

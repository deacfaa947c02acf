/*
 * Filters model rows by category and search text. One table gives each category its raw value,
 * title and test, and both title() and matches() find their entry through rowOf.
 */
#include "RavoKit/UI/AI/RavoUnifiedModelRowItem.h"

namespace ravo {
namespace {

using Category = RavoAIModelFilterCategory;

// Categories overlap: a managed row that is not local is admitted by all, quenlo and cloud alike.
constexpr RavoAIModelFilterCategoryRow categories[] = {
    {Category::all, "all", text("All", "Tümü"), [](const auto&) { return true; }},
    {Category::quenlo, "quenlo", text("Quenlo", "Quenlo"), [](const auto& row) { return row.isQuenloManaged; }},
    {Category::cloud, "cloud", text("Cloud", "Bulut"), [](const auto& row) { return !row.isLocal; }},
    {Category::local, "local", text("Local", "Yerel"), [](const auto& row) { return row.isLocal; }},
    {Category::installed, "installed", text("Installed", "Yüklü"),
        [](const auto& row) { return row.isInstalledLocally; }},
    {Category::reasoning, "reasoning", text("Reasoning", "Akıl Yürütme"),
        [](const auto& row) { return row.supportsReasoning; }},
    {Category::vision, "vision", text("Vision", "Görsel"), [](const auto& row) { return row.supportsVision; }},
};

} // namespace

// The argument's value is unused; its type selects the overload.
std::span<const RavoAIModelFilterCategoryRow> enumTable(RavoAIModelFilterCategory) {
    return categories;
}

QString title(RavoAIModelFilterCategory category, RavoLanguage language) {
    const LocalizedText& wording = rowOf(category).title;
    // No language pack may translate the brand.
    return category == Category::quenlo ? wording.en : wording(language);
}

bool RavoUnifiedModelRowItem::matches(RavoAIModelFilterCategory category, const QString& query) const {
    // "  Vision " is sought as "vision". A blank query becomes empty, which every field contains,
    // so only the category filters.
    const QString wanted = query.trimmed().toLower();
    const auto holdsQuery = [&](const QString& field) { return field.toLower().contains(wanted); };
    // The whole query must occur within one field or one tag; words spread over two fields do not
    // match.
    return rowOf(category).admits(*this)
        && (std::ranges::any_of(std::array{displayName, apiModelId, vendor, providerId, summaryText}, holdsQuery)
            || std::ranges::any_of(tags, holdsQuery));
}

} // namespace ravo

/*
 * Merges three sources of models into one sorted list. The managed models come first, then what
 * local servers report, then the catalog, and all of them share one set of used keys, so the first
 * source to claim a key keeps it. The order of these passes thus decides which row survives, while
 * the sort at the end decides only where it stands. InstalledCopies links catalog entries to the
 * copies on local servers.
 */
#include "RavoKit/UI/AI/RavoUnifiedCatalogBuilder.h"

#include "Platform/Base/Locale.h"
#include "Platform/Base/Numbers.h"
#include "Platform/Desktop/SystemStatistics.h"

namespace ravo::RavoUnifiedCatalogBuilder {
namespace {

using Row = RavoUnifiedModelRowItem;

// Where each kind of row begins in the order.
constexpr std::int64_t discoveredBand = 10;
// The bands are starting points and not limits: discovered models count up from 10, so the
// eleventh has 20 as well and mingles with installed catalog entries.
constexpr std::int64_t installedBand = 20;
constexpr std::int64_t cloudBand = 100;
constexpr std::int64_t downloadableBand = 200;

// The catalog can override the context window and the capabilities, but the name, summary and tags
// are taken from here even if it lists the model.
struct ManagedModel {
    const char* id;
    /// Only the router's is translated.
    LocalizedText name;
    // Also keeps the catalog's price off the row, as the router has no single price.
    bool isAutoRouter;
    // These two serve where the catalog does not list the model.
    std::int64_t contextWindow;
    bool supportsReasoning;
    LocalizedText summary;
    /// Separated by spaces.
    const char* tags;
};

// The position in this table is the sort priority, here 0 to 2. Only the first ten entries would
// stay below discoveredBand.
constexpr ManagedModel managedModels[] = {
    {"quenlo-auto", text("Quenlo Auto (Smart Cost Router)", "Quenlo Auto (Akıllı Maliyet Yönlendirici)"), true, 200'000,
        true,
        text("Automatically routes each prompt to the best price/quality model on your shared Quenlo Credits.",
            "Her istemi görev zorluğuna göre en verimli fiyat/kalite modeline otomatik yönlendirir."),
        "quenlo auto router smart credits recommended"},
    {"quenlo-agent-pro", {"Quenlo Agent Pro"}, false, 200'000, true,
        text("High-capability managed model for complex reasoning, coding, and multi-step agent tasks.",
            "Karmaşık akıl yürütme, kodlama ve çok adımlı ajan görevleri için üst seviye yönetilen model."),
        "quenlo agent pro coding vision tools"},
    {"quenlo-doc-fast", {"Quenlo Doc Fast"}, false, 128'000, false,
        text("Ultra-fast, low-cost managed model tuned for summaries, translations, email drafts, and documents.",
            "Özetleme, çeviri, e-posta taslakları ve belge iş akışları için çok hızlı ve ekonomik yönetilen model."),
        "quenlo fast doc summary cheap"},
};

// Case is ignored on both sides: provider "Ollama" with model "Llama3:8B" gives
// "ollama:llama3:8b".
QString keyOf(const QString& providerId, const QString& modelName) {
    return providerId.toLower() + u':' + modelName.toLower();
}

/// The catalog's entry stands for a server's model only if picking it leads to that server. A name alone may as well
/// be that of a model in the cloud.
bool isListedInCatalog(const RavoAIDiscoveredLocalModel& model) {
    const auto& match = model.catalogMatch;
    return match && match->isLocal() && equalsIgnoringCase(match->providerId, model.providerId);
}

/// Finds what the local servers hold of the catalog. Of two equal models the later counts.
class InstalledCopies {
public:
    // Both tables point into the given list, which must outlive this object and stay unchanged.
    explicit InstalledCopies(const DiscoveredLocalModels& models) {
        for (const auto& model : models) {
            if (isListedInCatalog(model))
                m_byCatalogId[model.catalogMatch->id.toLower()] = &model;
            // Every model is entered here, even one without a usable catalog match, so that a
            // catalog entry can still be found by its model id or tag.
            m_byKey[keyOf(model.providerId, model.apiModelId)] = &model;
        }
    }

    const RavoAIDiscoveredLocalModel* of(const RavoAIModelSpec& spec) const {
        // An entry in the cloud never counts as installed, even if a local model has the same
        // name.
        if (!spec.isLocal())
            return nullptr;
        // Goes from the surest link to the loosest: the catalog id, then the model id, then the
        // Ollama tag. A missing key yields a null pointer and leads on to the next step.
        if (const auto* copy = m_byCatalogId.value(spec.id.toLower()))
            return copy;
        if (const auto* copy = m_byKey.value(keyOf(spec.providerId, spec.apiModelId)))
            return copy;
        const bool hasTag = spec.localSpecs && spec.localSpecs->ollamaTag;
        return hasTag ? m_byKey.value(keyOf(spec.providerId, *spec.localSpecs->ollamaTag)) : nullptr;
    }

private:
    QHash<QString, const RavoAIDiscoveredLocalModel*> m_byCatalogId;
    QHash<QString, const RavoAIDiscoveredLocalModel*> m_byKey;
};

// The spec may be null when the catalog does not list the model. The row then takes its figures
// from the table, has no price, and is taken to support vision and tools.
Row managedRow(const ManagedModel& model, const RavoAIModelSpec* spec, std::int64_t priority, RavoLanguage language) {
    return {.id = QString("quenlo/") + model.id,
        .apiModelId = model.id,
        .displayName = model.isAutoRouter ? model.name(language) : model.name.en,
        .providerId = "quenlo",
        .vendor = "Quenlo",
        .isQuenloManaged = true,
        .isManagedAutoRouter = model.isAutoRouter,
        .contextWindow = spec ? spec->contextWindow : model.contextWindow,
        .pricing = spec && !model.isAutoRouter ? spec->pricing : std::nullopt,
        .supportsVision = !spec || spec->capabilities.vision,
        .supportsReasoning = spec ? spec->capabilities.reasoning : model.supportsReasoning,
        .supportsTools = !spec || spec->capabilities.toolCalling,
        .summaryText = model.summary(language),
        .tags = QString(model.tags).split(u' '),
        .sortPriority = priority};
}

// Serves models without a catalog entry to describe them. The context window stays 0 for unknown,
// and the RAM fit is set to comfortable without being measured.
Row discoveredRow(const RavoAIDiscoveredLocalModel& model, std::int64_t priority, RavoLanguage language) {
    // Any provider other than exactly "ollama" is shown as LM Studio and gets no Ollama tag.
    const bool isOllama = model.providerId == "ollama";
    return {.id = model.id,
        .apiModelId = model.apiModelId,
        .displayName = model.displayName,
        .providerId = model.providerId,
        .vendor = isOllama ? "Ollama" : "LM Studio",
        .isLocal = true,
        .isInstalledLocally = true,
        .localSizeBytes = model.sizeBytes,
        .ramFit = RavoAIRamFit::comfortable,
        .supportsTools = true,
        .summaryText = ravoText("Installed locally on this computer (" + model.providerId + "). 100% offline.",
            "Bu bilgisayarda yerel olarak kurulu (" + model.providerId + "). %100 çevrimdışı.", language),
        .tags = {"local", "installed", model.providerId},
        .sortPriority = priority,
        .ollamaTag = isOllama ? std::optional(model.apiModelId) : std::nullopt};
}

// A null copy means that no local server has the model. The size on disk comes only from the copy.
Row catalogRow(
    const RavoAIModelSpec& spec, const RavoAIDiscoveredLocalModel* copy, RavoLanguage language, double hostRamGB) {
    const auto local = spec.localSpecs.value_or(RavoAILocalModelSpecs());
    // With a sortOrder of 5 an installed entry gets 25, one in the cloud 105 and one still to be
    // downloaded 205. The sum saturates, so an extreme sortOrder from the catalog cannot overflow.
    const std::int64_t absentBand = spec.isLocal() ? downloadableBand : cloudBand;
    return {.id = spec.id,
        .apiModelId = spec.apiModelId,
        .displayName = spec.displayName,
        .providerId = spec.providerId,
        .vendor = spec.vendor,
        .isQuenloManaged = equalsIgnoringCase(spec.providerId, u"quenlo"),
        .isLocal = spec.isLocal(),
        .isInstalledLocally = copy != nullptr,
        .contextWindow = spec.contextWindow,
        .pricing = spec.pricing,
        .minRamGb = local.minRamGb,
        .recommendedRamGb = local.recommendedRamGb,
        .localSizeBytes = copy ? copy->sizeBytes : std::nullopt,
        .ramFit = spec.ramFit(hostRamGB),
        .supportsVision = spec.capabilities.vision,
        .supportsReasoning = spec.capabilities.reasoning,
        .supportsTools = spec.capabilities.toolCalling,
        .summaryText = spec.summary.resolved(language),
        .tags = QStringList{spec.family} + spec.tags,
        .sortPriority = saturatingAdd(spec.sortOrder, copy ? installedBand : absentBand),
        .ollamaTag = local.ollamaTag};
}

// The name decides only between rows of equal priority.
bool comesBefore(const Row& left, const Row& right) {
    if (left.sortPriority != right.sortPriority)
        return left.sortPriority < right.sortPriority;
    return compareLocalized(left.displayName, right.displayName) < 0;
}

} // namespace

double physicalMemoryGB() {
    // Measured on the first call and kept for the life of the process. The unit is 2^30 bytes, so
    // 17179869184 bytes give 16.
    static const double size = static_cast<double>(readMemoryStatistics().physicalTotalBytes) / (1 << 30);
    return size;
}

// The managed models are there even with an empty catalog and no local server, so the result is
// never empty.
ModelRows buildRows(const RavoAIModelCatalogDocument& document, const DiscoveredLocalModels& discoveredLocal,
    RavoLanguage language, double hostRamGB) {
    ModelRows rows;
    QSet<QString> usedKeys;
    // Returns true only for the first use of a key. The set's growth shows whether the key was
    // new.
    const auto claim = [&](const QString& providerId, const QString& modelName) {
        const qsizetype before = usedKeys.size();
        usedKeys.insert(keyOf(providerId, modelName));
        return usedKeys.size() > before;
    };

    for (const ManagedModel& model : managedModels) {
        // The priority is computed before the row is added, so the first gets 0. The reference
        // holds only until the next row is added.
        const Row& row = rows.emplace_back(managedRow(model, document.model(model.id), std::ssize(rows), language));
        // The catalog may name it by either.
        claim(row.providerId, row.apiModelId);
        // The router thus takes both "quenlo:quenlo-auto" and "quenlo:quenlo/quenlo-auto", and a
        // catalog entry under either key adds no second row.
        claim(row.providerId, row.id);
    }
    for (std::int64_t priority = discoveredBand; const auto& model : discoveredLocal) {
        // The test for a listing must come first. If a listed model claimed its key here, the
        // catalog pass below would drop the fuller entry that is to represent it.
        if (!isListedInCatalog(model) && claim(model.providerId, model.apiModelId))
            rows.push_back(discoveredRow(model, priority, language));
        // Skipped models count too, so a priority reflects the place in the discovered list: if
        // the first is skipped, the second still gets 11.
        ++priority;
    }
    const InstalledCopies installed(discoveredLocal);
    for (const RavoAIModelSpec& spec : document.models) {
        // Of two catalog entries with the same key the first counts. An entry whose key an
        // unlisted local model has claimed is left out as well.
        if (claim(spec.providerId, spec.apiModelId))
            rows.push_back(catalogRow(spec, installed.of(spec), language, hostRamGB));
    }
    // Stable, so rows equal in priority and name keep the order in which they were added.
    std::ranges::stable_sort(rows, comesBefore);
    return rows;
}

} // namespace ravo::RavoUnifiedCatalogBuilder

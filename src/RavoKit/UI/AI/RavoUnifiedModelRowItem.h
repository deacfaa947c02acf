#pragma once

// The rows of the list of all models, and how they are filtered. Plain values, for any thread.

#include "RavoKit/Cloud/AI/RavoAIModelSpec.h"
#include "RavoKit/Localization/RavoText.h"

namespace ravo {

enum class RavoAIModelFilterCategory { all, quenlo, cloud, local, installed, reasoning, vision };

/// One model that can be picked, whatever serves it.
struct RavoUnifiedModelRowItem {
    /// The query may be part of its name, model id, vendor, provider, summary or tags, in any case.
    bool matches(RavoAIModelFilterCategory category, const QString& query) const;

    bool operator==(const RavoUnifiedModelRowItem&) const = default;

    QString id;
    QString apiModelId;
    QString displayName;
    QString providerId;
    QString vendor;
    bool isQuenloManaged = false;
    bool isManagedAutoRouter = false;
    bool isLocal = false;
    /// The local server that a pick leads to offers it now.
    bool isInstalledLocally = false;
    /// In tokens; 0 when unknown.
    std::int64_t contextWindow = 0;
    std::optional<RavoAIModelPricing> pricing;
    std::optional<double> minRamGb;
    std::optional<double> recommendedRamGb;
    std::optional<std::int64_t> localSizeBytes;
    RavoAIRamFit ramFit = RavoAIRamFit::cloud;
    bool supportsVision = false;
    bool supportsReasoning = false;
    bool supportsTools = false;
    QString summaryText;
    QStringList tags;
    /// Lower comes first.
    std::int64_t sortPriority = 0;
    std::optional<QString> ollamaTag;
};

using ModelRows = std::vector<RavoUnifiedModelRowItem>;

struct RavoAIModelFilterCategoryRow {
    RavoAIModelFilterCategory value;
    const char* rawValue;
    LocalizedText title;
    bool (*admits)(const RavoUnifiedModelRowItem&);
};

std::span<const RavoAIModelFilterCategoryRow> enumTable(RavoAIModelFilterCategory);

QString title(RavoAIModelFilterCategory category, RavoLanguage language);

} // namespace ravo

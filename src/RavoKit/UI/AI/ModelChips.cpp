#include "RavoKit/UI/AI/ModelChips.h"

#include "Platform/Base/Numbers.h"
#include "RavoKit/UI/Credits/RavoCreditsUIFormatter.h"

namespace ravo {
namespace {

using enum ModelChip::Tone;

struct PriceTier {
    /// Of a million input tokens.
    double highestPrice;
    LocalizedText title;
};

constexpr PriceTier priceTiers[] = {
    {0.35, text("Very Economical", "Çok Ekonomik")},
    {1.25, text("Economical", "Ekonomik")},
    {4, text("Standard", "Standart")},
};

/// By RavoAIRamFit.
constexpr std::array ramFitTones{good, caution, bad, neutral};

LocalizedText priceTier(const RavoUnifiedModelRowItem& row) {
    if (row.isLocal)
        return text("Free · Local", "Ücretsiz · Yerel");
    if (row.isManagedAutoRouter)
        return text("Smart · Economical", "Akıllı · Ekonomik");
    if (!row.pricing)
        return text("Credits / API", "Kredi / Anahtar");
    if (row.pricing->isFree())
        return text("Free", "Ücretsiz");
    for (const PriceTier& tier : priceTiers) {
        if (row.pricing->inputPer1M.value_or(0) <= tier.highestPrice)
            return tier.title;
    }
    return text("Premium", "Üst Düzey");
}

} // namespace

std::vector<ModelChip> modelChips(const RavoUnifiedModelRowItem& row, RavoLanguage language) {
    std::vector<ModelChip> chips{{priceTier(row)(language), row.isLocal ? good : neutral}};

    if (row.minRamGb > 0.0) {
        chips.push_back({formatText("{}+ GB RAM", saturatingCast<std::int64_t>(std::round(*row.minRamGb))),
            ramFitTones.at(static_cast<std::size_t>(row.ramFit))});
    } else if (row.localSizeBytes > 0) {
        chips.push_back({RavoCreditsUIFormatter::formatBytes(*row.localSizeBytes), good});
    }

    if (row.supportsVision && row.supportsReasoning)
        chips.push_back({ravoText("Vision & Deep Thinking", "Görsel & Derin Düşünme", language), accent});
    else if (row.supportsVision)
        chips.push_back({ravoText("Vision", "Görsel", language), neutral});
    else if (row.supportsReasoning)
        chips.push_back({ravoText("Deep Thinking", "Derin Düşünme", language), accent});
    return chips;
}

} // namespace ravo

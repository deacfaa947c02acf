/*
 * Groups a model's traits into plain structures that the catalog's model entry holds as members.
 * Each one compares by value and lists its JSON keys in jsonFields. Optional members keep a figure
 * that was not given apart from a real zero or an empty text, and the code that reads them chooses
 * its own substitute.
 */
#pragma once

// What the catalog says a model can do, costs and needs. Plain values, for any thread.

#include "Platform/Base/JsonCoding.h"

namespace ravo {

// Both lists start empty, so a model without this entry names no modalities.
struct RavoAIModelModalities {
    QStringList input;
    QStringList output;

    bool operator==(const RavoAIModelModalities&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelModalities;
        // Pointers to members need no object, so the list can be a constant that is valid for any
        // instance.
        return std::tuple{jsonField("input", &Self::input), jsonField("output", &Self::output)};
    }
};

// Everything is false until the catalog says otherwise, so an ability that is not mentioned counts
// as missing.
struct RavoAIModelCapabilities {
    // Together with vision, one of the two flags that the catalog filter can require.
    bool toolCalling = false;
    bool parallelToolCalling = false;
    bool vision = false;
    bool reasoning = false;
    bool structuredOutputs = false;
    bool jsonMode = false;
    bool streaming = false;
    bool systemPrompt = false;
    bool promptCaching = false;
    bool webSearch = false;
    bool computerUse = false;
    bool codeExecution = false;
    bool pdfInput = false;
    bool audioInput = false;
    bool audioOutput = false;

    bool operator==(const RavoAIModelCapabilities&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelCapabilities;
        // The keys are matched to members by hand. A flag that is added above but not here would
        // stay false whatever the catalog says.
        return std::tuple{jsonField("toolCalling", &Self::toolCalling),
            jsonField("parallelToolCalling", &Self::parallelToolCalling), jsonField("vision", &Self::vision),
            jsonField("reasoning", &Self::reasoning), jsonField("structuredOutputs", &Self::structuredOutputs),
            jsonField("jsonMode", &Self::jsonMode), jsonField("streaming", &Self::streaming),
            jsonField("systemPrompt", &Self::systemPrompt), jsonField("promptCaching", &Self::promptCaching),
            jsonField("webSearch", &Self::webSearch), jsonField("computerUse", &Self::computerUse),
            jsonField("codeExecution", &Self::codeExecution), jsonField("pdfInput", &Self::pdfInput),
            jsonField("audioInput", &Self::audioInput), jsonField("audioOutput", &Self::audioOutput)};
    }
};

/// Prices of a million tokens.
struct RavoAIModelPricing {
    // Applies to all the prices below, which carry no currency of their own.
    QString currency;
    // Null means that no price is given. Only isFree treats that the same as zero.
    std::optional<double> inputPer1M;
    std::optional<double> outputPer1M;
    std::optional<double> cachedInputPer1M;
    std::optional<double> cacheWritePer1M;
    std::optional<double> batchInputPer1M;
    std::optional<double> batchOutputPer1M;
    // A separate statement of the catalog, which isFree does not read.
    bool freeTierAvailable = false;

    // Only the plain input and output prices count, and a missing one is taken as 0. Null and 0
    // give true, while 0.15 and 0 give false. Cache and batch prices have no influence.
    bool isFree() const { return inputPer1M.value_or(0) == 0 && outputPer1M.value_or(0) == 0; }
    // Stricter than isFree: a null price and a price of 0 are different here.
    bool operator==(const RavoAIModelPricing&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelPricing;
        return std::tuple{jsonField("currency", &Self::currency), jsonField("inputPer1M", &Self::inputPer1M),
            jsonField("outputPer1M", &Self::outputPer1M), jsonField("cachedInputPer1M", &Self::cachedInputPer1M),
            jsonField("cacheWritePer1M", &Self::cacheWritePer1M), jsonField("batchInputPer1M", &Self::batchInputPer1M),
            jsonField("batchOutputPer1M", &Self::batchOutputPer1M),
            jsonField("freeTierAvailable", &Self::freeTierAvailable)};
    }
};

// Ratings and estimates as the catalog gives them. Nothing here checks their range.
struct RavoAIModelPerformance {
    QString speedTier;
    // This and the figures below are whole numbers, and null means not given, so an unrated model
    // is not mistaken for one rated 0.
    std::optional<std::int64_t> tokensPerSecEstimate;
    std::optional<std::int64_t> ttftMsEstimate;
    std::optional<std::int64_t> qualityScore;
    std::optional<std::int64_t> codingScore;
    std::optional<std::int64_t> agenticScore;
    std::optional<std::int64_t> visionScore;
    std::optional<std::int64_t> reasoningScore;

    bool operator==(const RavoAIModelPerformance&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAIModelPerformance;
        // The keys repeat the member names, including short ones such as ttftMsEstimate, so
        // renaming a member must leave its key alone.
        return std::tuple{jsonField("speedTier", &Self::speedTier),
            jsonField("tokensPerSecEstimate", &Self::tokensPerSecEstimate),
            jsonField("ttftMsEstimate", &Self::ttftMsEstimate), jsonField("qualityScore", &Self::qualityScore),
            jsonField("codingScore", &Self::codingScore), jsonField("agenticScore", &Self::agenticScore),
            jsonField("visionScore", &Self::visionScore), jsonField("reasoningScore", &Self::reasoningScore)};
    }
};

/// What it takes to run a model on the user's computer.
struct RavoAILocalModelSpecs {
    std::optional<double> parameterSizeB;
    std::optional<double> activeParametersB;
    std::optional<QString> architecture;
    std::optional<QString> quantizationDefault;
    // Null and an empty list are different: the first says nothing, the second says that there are
    // none.
    std::optional<QStringList> quantizations;
    // The least memory that ramFit accepts as tight. It assumes 8 if this is null.
    std::optional<double> minRamGb;
    // From this amount on ramFit answers comfortable. If it is null, 1.5 times the minimum is
    // used: a minRamGb of 16 gives 24.
    std::optional<double> recommendedRamGb;
    std::optional<double> diskSizeGb;
    std::optional<std::int64_t> kvCacheMbPer4k;
    std::optional<bool> appleSiliconOptimized;
    // This and the three below are separate optional texts, so a model can have any mix of them.
    std::optional<QString> ollamaTag;
    std::optional<QString> lmStudioId;
    std::optional<QString> mlxRepo;
    std::optional<QString> huggingFaceRepo;

    // Doubles are compared exactly, without tolerance. That suits a check for the same document,
    // where equal JSON numbers decode to equal values.
    bool operator==(const RavoAILocalModelSpecs&) const = default;

    static constexpr auto jsonFields() {
        using Self = RavoAILocalModelSpecs;
        // The values stay optional on reading, and the defaults for memory are applied in ramFit,
        // so the catalog in memory shows what was really stated.
        return std::tuple{jsonField("parameterSizeB", &Self::parameterSizeB),
            jsonField("activeParametersB", &Self::activeParametersB), jsonField("architecture", &Self::architecture),
            jsonField("quantizationDefault", &Self::quantizationDefault),
            jsonField("quantizations", &Self::quantizations), jsonField("minRamGb", &Self::minRamGb),
            jsonField("recommendedRamGb", &Self::recommendedRamGb), jsonField("diskSizeGb", &Self::diskSizeGb),
            jsonField("kvCacheMbPer4k", &Self::kvCacheMbPer4k),
            jsonField("appleSiliconOptimized", &Self::appleSiliconOptimized), jsonField("ollamaTag", &Self::ollamaTag),
            jsonField("lmStudioId", &Self::lmStudioId), jsonField("mlxRepo", &Self::mlxRepo),
            jsonField("huggingFaceRepo", &Self::huggingFaceRepo)};
    }
};

} // namespace ravo

#include "RavoKit/UI/AI/ModelChoice.h"

#include "Platform/Net/WebUrl.h"
#include "RavoKit/Cloud/AI/LocalModelServers.h"

namespace ravo {
namespace {

/// By preset, the most wanted first, in lower case and separated by spaces.
constexpr std::array quickPickCandidates{
    "quenlo/quenlo-auto quenlo-auto openai/gpt-5-mini",
    "openai/gpt-5-mini google/gemini-2.5-flash",
    "anthropic/claude-sonnet-4-5 openai/gpt-5 google/gemini-2.5-pro",
    "ollama/qwen3:8b ollama/llama3.2 ollama/gemma3:12b",
};

bool hasIdentifier(const RavoUnifiedModelRowItem& row, const QString& lowerCaseName) {
    return row.id.toLower() == lowerCaseName || row.apiModelId.toLower() == lowerCaseName;
}

std::optional<RavoUnifiedModelRowItem> firstRow(const ModelRows& rows, auto isWanted) {
    const auto found = std::ranges::find_if(rows, isWanted);
    return found == rows.end() ? std::nullopt : std::optional(*found);
}

QString chatEndpoint(const RavoAIProviderSpec& provider) {
    return trimmedSlashes(provider.defaultBaseUrl) + provider.chatPath;
}

} // namespace

bool isRowSelected(const RavoUnifiedModelRowItem& row, const RavoAIConfig& config) {
    const QString model = config.model.trimmed().toLower();
    return hasIdentifier(row, model) || (row.ollamaTag && row.ollamaTag->toLower() == model);
}

QString activeModelName(const ModelRows& rows, const RavoAIConfig& config) {
    const auto selected = firstRow(rows, [&](const auto& row) { return isRowSelected(row, config); });
    return selected ? selected->displayName : nonEmpty(config.model).value_or("Quenlo Auto");
}

RavoAIConfig configSelecting(
    const RavoUnifiedModelRowItem& row, RavoAIProvider currentProvider, const RavoAIModelCatalogDocument& catalog) {
    using enum RavoAIProvider;
    if (row.isQuenloManaged)
        return {.provider = quenloCredits, .model = row.apiModelId};
    if (row.isLocal && equalsIgnoringCase(row.providerId, u"ollama"))
        return {.provider = ollamaLocal, .model = row.ollamaTag.value_or(row.apiModelId)};

    const RavoAIProviderSpec* provider = catalog.provider(row.providerId);
    if (row.isLocal) {
        const QString usualEndpoint = LocalServerAddresses().lmStudioBaseURL + "/chat/completions";
        return {openAI, provider ? chatEndpoint(*provider) : usualEndpoint, row.apiModelId};
    }
    if (currentProvider == quenloCredits)
        return {.provider = quenloCredits, .model = row.id};
    const bool isCompatible = provider && provider->apiFormat == "openai-compatible";
    return {openAI, isCompatible ? chatEndpoint(*provider) : defaultEndpoint(openAI), row.apiModelId};
}

std::optional<RavoUnifiedModelRowItem> quickPickRow(QuickPick pick, const ModelRows& rows) {
    if (pick == QuickPick::local) {
        if (auto installed = firstRow(rows, [](const auto& row) { return row.isLocal && row.isInstalledLocally; }))
            return installed;
    }
    for (const QString& candidate : QString(quickPickCandidates.at(static_cast<std::size_t>(pick))).split(u' ')) {
        if (auto named = firstRow(rows, [&](const auto& row) { return hasIdentifier(row, candidate); }))
            return named;
    }
    return std::nullopt;
}

} // namespace ravo

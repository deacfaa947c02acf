#pragma once

// What picking a model means for a configuration, and which models are offered as presets. Any thread.

#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/AI/RavoAIModelCatalogDocument.h"
#include "RavoKit/UI/AI/RavoUnifiedModelRowItem.h"

namespace ravo {

/// Looks at the configured model alone, not at the provider or the endpoint.
bool isRowSelected(const RavoUnifiedModelRowItem& row, const RavoAIConfig& config);

/// The selected row's name, or else the model as it is configured.
QString activeModelName(const ModelRows& rows, const RavoAIConfig& config);

/// A cloud model stays with the credits gateway if that is in use, and otherwise goes to its own provider.
RavoAIConfig configSelecting(
    const RavoUnifiedModelRowItem& row, RavoAIProvider currentProvider, const RavoAIModelCatalogDocument& catalog);

enum class QuickPick { automatic, fast, capable, local };

/// The row that a preset stands for, if the list has any of its models.
std::optional<RavoUnifiedModelRowItem> quickPickRow(QuickPick pick, const ModelRows& rows);

} // namespace ravo

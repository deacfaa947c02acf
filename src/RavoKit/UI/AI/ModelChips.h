#pragma once

// The short facts under a model's name. Any thread.

#include "RavoKit/UI/AI/RavoUnifiedModelRowItem.h"

namespace ravo {

struct ModelChip {
    enum class Tone { neutral, accent, good, caution, bad };

    bool operator==(const ModelChip&) const = default;

    QString title;
    Tone tone = Tone::neutral;
};

/// Its price tier, then the memory it needs or its size, then its abilities.
std::vector<ModelChip> modelChips(const RavoUnifiedModelRowItem& row, RavoLanguage language);

} // namespace ravo

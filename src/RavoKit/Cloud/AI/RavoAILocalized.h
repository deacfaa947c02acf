#pragma once

#include "Platform/Base/JsonCoding.h"
#include "RavoKit/Localization/RavoLanguage.h"

namespace ravo {

/// Something that the model catalog words in its two languages. A plain value, for any thread.
template <typename Wording>
struct RavoAILocalized {
    Wording tr;
    Wording en;

    /// Every language but Turkish reads English. An empty wording gives way to the other one.
    const Wording& resolved(RavoLanguage language) const {
        if (language == RavoLanguage::tr)
            return tr.isEmpty() ? en : tr;
        return en.isEmpty() ? tr : en;
    }
    bool operator==(const RavoAILocalized&) const = default;

    static constexpr auto jsonFields() {
        return std::tuple{jsonField("tr", &RavoAILocalized::tr), jsonField("en", &RavoAILocalized::en)};
    }
};

using RavoAILocalizedText = RavoAILocalized<QString>;
using RavoAILocalizedList = RavoAILocalized<QStringList>;

} // namespace ravo

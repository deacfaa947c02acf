#include "RavoKit/UI/AI/SettingsSections.h"

namespace ravo {

View disclosureCard(const QString& id, Live<QString> title, Observable<bool>& isExpanded, ViewBuilder content) {
    using namespace RavoGlassTokens;
    const View header =
        row({.spacing = 7}, disclosureChevron(isExpanded).font(10.5, Weight::Semibold).color(textSecondary).width(12),
            label(std::move(title)).font(12, Weight::Semibold).color(either(isExpanded, textPrimary, textSecondary)),
            spacer());
    return RavoGlassCard(12, 14,
        column({.spacing = 12}, disclosureButton(header, isExpanded).id(id), when(isExpanded, std::move(content))));
}

} // namespace ravo

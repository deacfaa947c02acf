#include "RavoKit/Design/RavoVersionBadge.h"

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {

View RavoVersionBadge(const RavoAppVersion& version, bool showBuild) {
    return label(showBuild ? version.detailedDisplay() : version.tag())
        .font(Font::mono(10, Weight::Semibold))
        .color(RavoGlassTokens::textSecondary)
        .idealWidth()
        .padding(7, 2.5)
        .background(RavoGlassTokens::surface2, capsule)
        .border(RavoGlassTokens::borderSubtle);
}

} // namespace ravo

/*
 * Adds two pages with the feedback sheet at a width of 560: one in the current language and one
 * always in Arabic, which runs from right to left.
 */
#include "Gallery.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/UI/Feedback/RavoFeedbackSheet.h"

namespace ravo {
namespace {

View smallestSheet(RavoLanguage language) {
    const auto palette = RavoProductPalette::deepEmerald;
    return RavoFeedbackSheet{"RavoMusic", RavoAppVersion::current(), palette, language, {}, [] {}}.view().width(560);
}

// The language is read inside switchOn, so the sheet is built anew when it changes.
const GalleryPage page("Feedback", [] { return switchOn([] { return RavoLanguage::current(); }, smallestSheet); });
const GalleryPage mirroredPage("Feedback mirrored", [] { return smallestSheet(RavoLanguage::ar); });

} // namespace
} // namespace ravo

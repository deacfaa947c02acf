#include "Platform/Views/Font.h"

#include <algorithm>
#include <map>

namespace ravo {
namespace {

QFont makeQFont(const Font& font) {
    QFont result(font.isMonospaced ? "JetBrains Mono" : "Inter");
    result.setStyleHint(font.isMonospaced ? QFont::Monospace : QFont::SansSerif);
    // Qt has whole pixel sizes only. Both faces run large, so half sizes round down.
    result.setPixelSize(std::max(static_cast<int>(font.size), 1));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    // Without horizontal hinting a text is as wide at every display scale.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    // The monospaced face would join "->" and "!=" in paths and logs into single signs.
    const int shaping = font.isMonospaced ? QFont::PreferNoShaping : 0;
    result.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoSubpixelAntialias | shaping));
    if (font.tracking != 0)
        result.setLetterSpacing(QFont::AbsoluteSpacing, font.tracking);
    return result;
}

} // namespace

QFont Font::toQFont() const {
    static std::map<Font, QFont> cache;
    const auto found = cache.find(*this);
    return found != cache.end() ? found->second : cache.emplace(*this, makeQFont(*this)).first->second;
}

int Font::lineHeight() const {
    return std::max(qRound(size * 1.21), static_cast<int>(size) + 3);
}

} // namespace ravo

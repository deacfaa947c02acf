/*
 * Shows one quality badge in two ways: draw paints it directly with a QPainter, and
 * audioQualityBadge builds it as a view that follows a live value. Both take their fonts, insets,
 * spacing and colours from the constants and helpers at the top, so a change there keeps them
 * alike, while a change to one layout has to be repeated in the other.
 */
#include "RavoMusicApp/Views/Components/AudioQualityBadge.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/Views/Components/Accent.h"

namespace ravo {
namespace {

constexpr Font textFont = Font::mono(9.5, Weight::Bold);
constexpr Font symbolFont(8.5, Weight::Bold);
constexpr Insets insets(7, 3);
constexpr int spacing = 4;
constexpr double borderWidth = 0.8;

QColor fillOf(const AudioQualityBadge& badge) {
    return faded(badge.tint(), badge.isHiRes ? 0.18 : 0.12);
}

QColor borderOf(const AudioQualityBadge& badge) {
    return faded(badge.tint(), 0.45);
}

} // namespace

AudioQualityBadge AudioQualityBadge::of(const AudioTrack& track) {
    return {track.isHiRes(), track.isLossless(), track.shortQualityPill()};
}

// Hi-res is asked first, so a track that is both hi-res and lossless gets the gold.
QColor AudioQualityBadge::tint() const {
    if (isHiRes)
        return hiResGold;
    return isLossless ? accent : RavoGlassTokens::textSecondary;
}

QSize AudioQualityBadge::size() const {
    // Must reserve just what draw splits off for the symbol, its width and one spacing, or the
    // text no longer fits its frame.
    const int symbolRoom = isHiRes ? symbolSize(symbolFont).width() + spacing : 0;
    return {symbolRoom + textWidth(shortQualityPill, textFont) + insets.horizontal(),
        textFont.lineHeight() + insets.vertical()};
}

void AudioQualityBadge::draw(QPainter& painter, const QRectF& room) const {
    const QRect frame = alignedRect(size(), room.toRect(), Align::Leading);
    drawBox(painter, frame, {fillOf(*this), capsule, borderOf(*this), borderWidth});
    QRectF content = insets.inside(frame);
    if (isHiRes) {
        const auto [symbol, rest] = splitRow(content, spacing, symbolSize(symbolFont).width(), unbounded);
        drawSymbol(painter, symbol, "sparkles", symbolFont, tint());
        // Without the symbol, the text keeps the whole inner frame.
        content = rest;
    }
    drawText(painter, content, shortQualityPill, textFont, tint());
}

View audioQualityBadge(Live<AudioQualityBadge> badge) {
    return row({.spacing = spacing}, icon("sparkles").font(symbolFont).visible([=] { return badge().isHiRes; }),
        label([=] { return badge().shortQualityPill; }).font(textFont).lines(1))
        .idealWidth()
        .color([=] { return badge().tint(); })
        .padding(insets)
        .background([=] { return fillOf(badge()); }, capsule)
        .border([=] { return borderOf(badge()); }, borderWidth);
}

} // namespace ravo

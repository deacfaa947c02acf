/*
 * Builds a page in one of two forms, depending on whether the model holds a scan summary. Without
 * one it has the header and an introduction; with one it has the header, four figures and a card
 * per group of copies, or a single card that says there are none. Rows are made on demand by
 * index, so the row count and the builder must agree. The functions here keep no state: both scan
 * buttons and the trash button hand over to the model, and the page shows what the model then
 * reports.
 */
#include "RavoMusicApp/Views/Studio/DuplicateFinderView.h"

#include "RavoKit/Utilities/RavoByteFormatter.h"
#include "RavoMusicApp/Views/Components/AudioQualityBadge.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// The busy state goes in as a callable rather than a value, so that the button can ask the model
// again after the header is built. While a scan runs, busyButton shows its spinner and takes no
// press.
View headerBar(MusicStudioViewModel& model) {
    return row({},
        pageHeading(text("Duplicate Track Finder", "Kopya Parça Bulucu"),
            label(text("SHA-256 Exact + Fuzzy (±3s) Duplicate Cleaner · Keeps Best Quality Lossless",
                "SHA-256 Birebir + Akıllı (±3sn) Kopya Temizleyici · En Yüksek Kaliteyi Korur"))),
        spacer(),
        busyButton(
            text("Scan Duplicates", "Kopyaları Tara"), "arrow.clockwise", [&] { return model.isScanningDuplicates(); },
            [&] { model.scanForDuplicates(); }, RavoPrimaryButtonStyle())
            .id("scanDuplicates"));
}

// Stands under the header until there is a summary. Its button starts the same scan as the
// header's, and the progress of that scan shows in the header.
View introductionCard(MusicStudioViewModel& model) {
    const auto description = text(
        "Detects both exact binary copies (CryptoKit SHA-256) and fuzzy metadata/duration matches (±3s). Automatically "
        "recommends keeping the highest-fidelity Lossless/Hi-Res copy (FLAC / ALAC / WAV over AAC / MP3).",
        "Hem birebir ikili kopyaları (CryptoKit SHA-256) hem de benzer etiket/süre (±3sn) eşleşmelerini bulur. "
        "Otomatik olarak en yüksek kaliteli Kayıpsız/Hi-Res kopyayı (AAC/MP3 yerine FLAC/ALAC/WAV) korumanızı önerir.");
    return RavoGlassCard(24, 14,
        column({.spacing = 10},
            cardTitle(text("Audiophile Duplicate Auditor", "Odyofil Kopya Denetçisi"), "doc.on.doc.fill"),
            label(description).font(Fonts::callout).color(textSecondary),
            primaryButton(text("Scan Library Now", "Kütüphaneyi Şimdi Tara"), "magnifyingglass",
                [&] { model.scanForDuplicates(); })
                .id("scanLibraryNow"))
            .fillWidth());
}

View kpiTile(LocalizedText title, const QString& value, const QColor& color) {
    return RavoGlassCard(12, 12,
        column({.spacing = 4}, label(title).font(Fonts::caption).color(textSecondary),
            label(value).font(19, Weight::Bold).color(color).id("figure"))
            .lines(1)
            .fillWidth());
}

// The figures are turned into fixed strings as the strip is built, so they belong to the one
// summary that was passed in. Another scan's figures need a new strip.
View summaryKPIStrip(const DuplicateScanSummary& summary) {
    return row({.spacing = 12},
        kpiTile(text("Exact SHA-256 Groups", "Birebir SHA-256 Grupları"), formatText("{}", summary.exactGroupCount()),
            warning),
        kpiTile(text("Fuzzy Metadata Groups", "Akıllı Etiket Grupları"), formatText("{}", summary.fuzzyGroupCount()),
            accent),
        kpiTile(
            text("Redundant Copies", "Fazla Kopyalar"), formatText("{}", summary.totalRedundantTrackCount()), danger),
        kpiTile(text("Reclaimable Space", "Kazanılabilir Alan"),
            RavoByteFormatter::format(summary.totalReclaimableBytes()), success));
}

// Takes the place of the group cards when a scan has ended with an empty list, which is a
// different case from no scan yet.
View noDuplicatesCard() {
    return RavoGlassCard(24, 14,
        row({.spacing = 14}, icon("checkmark.seal.fill").font(Fonts::largeTitle).color(success),
            column({.spacing = 4}, label(text("Zero Duplicates Found", "Kopya Parça Bulunmadı")).font(Fonts::headline),
                label(text("Your library has no exact SHA-256 or metadata/duration (±3s) duplicates.",
                          "Kütüphanenizde birebir SHA-256 veya etiket/süre (±3sn) kopyası bulunmuyor."))
                    .font(Fonts::caption)
                    .color(textSecondary)),
            spacer()));
}

// Whether the copy is the one to keep decides the icon, its colour, the pill and the background
// together, so the row cannot show a mixed state.
View copyRow(const AudioTrack& track, bool isKeeper) {
    // Built for every copy and merely hidden on those that are not the keeper.
    const View keeperPill = label(text("KEEP BEST", "EN İYİ"))
                                .font(Font::mono(9, Weight::Black))
                                .color(black())
                                .idealWidth()
                                .padding(6, 2)
                                .background(success, capsule)
                                .visible(isKeeper);
    // The path is elided in the middle, so that the folder it starts with and the file name at its
    // end both stay readable. The fixed width and trailing alignment of the size line the figures
    // up from row to row.
    return row({.spacing = 10},
        icon(isKeeper ? "checkmark.shield.fill" : "minus.circle").color(isKeeper ? success : danger),
        column({.spacing = 2},
            row({.spacing = 6}, label(track.title).font(12.5, Weight::Semibold).color(textPrimary), keeperPill),
            label(track.url.text()).font(Font::mono(10.5)).color(textMuted).lines(1, Qt::ElideMiddle)),
        spacer(), audioQualityBadge(AudioQualityBadge::of(track)),
        label(RavoByteFormatter::format(track.fileSizeBytes))
            .font(Fonts::caption.monospaced())
            .color(textSecondary)
            .width(68, Align::Trailing))
        .padding(8)
        .background(isKeeper ? faded(success, 0.1) : surface1, 8);
}

View duplicateGroupCard(MusicStudioViewModel& model, const DuplicateTrackGroup& group) {
    // Any kind other than exactSHA256 is labelled as a fuzzy match.
    const bool isExact = group.kind == DuplicateMatchKind::exactSHA256;
    // The button's action holds its own copy of the group, since it runs long after this
    // function's reference may have ended. The disabled state needs just the id, and asks about
    // this group, not about trashing in general. The model is held by reference and must outlive
    // the card.
    const View header = row({},
        label(isExact ? "EXACT SHA-256" : "FUZZY MATCH")
            .font(Font::mono(9.5, Weight::Bold))
            .color(isExact ? warning : accent)
            .idealWidth()
            .padding(8, 3)
            .background(surface2, capsule),
        label(group.matchReason).font(Fonts::subheadline.weighted(Weight::Semibold)).color(textPrimary), spacer(),
        label(u'+' + RavoByteFormatter::format(group.reclaimableBytes()))
            .font(Fonts::caption.monospaced().weighted(Weight::Bold))
            .color(success)
            .idealWidth(),
        glassButton(
            text("Keep Best Quality", "En Kaliteliyi Koru"), "trash",
            [&model, group] { model.trashRedundantDuplicates(group); }, true)
            .disabled([&model, id = group.id] { return model.isTrashing(id); })
            .id("keepBest"));
    // The copy whose id equals recommendedKeepTrackID gets the pill: of copies A, B and C with B
    // recommended, B is marked to keep and A and C get the minus icon.
    return RavoGlassCard(14, 14, column({.spacing = 10}, header, viewsOf(group.tracks, [&](const TrackPtr& track) {
        return copyRow(*track, track->id == group.recommendedKeepTrackID);
    })));
}

/// The header, the figures, and a card for each group.
LazyRows resultRows(MusicStudioViewModel& model, const DuplicateScanSummary& summary) {
    // Rows 0 and 1 are the header and the figures, so row 2 shows groups[0] and row 5 shows
    // groups[3].
    constexpr int firstCard = 2;
    // The summary is captured by value because rows are built after this function has returned,
    // when the reference passed in may no longer be good.
    const auto build = [&model, summary](int index) {
        if (index < firstCard)
            return index == 0 ? headerBar(model) : summaryKPIStrip(summary);
        // With no groups the row count below admits index 2 alone, which gets the note, so the
        // empty list is never indexed.
        return summary.groups.isEmpty() ? noDuplicatesCard()
                                        : duplicateGroupCard(model, summary.groups[index - firstCard]);
    };
    // At least one row follows the figures: 0 groups give 2 + 1 = 3 rows, 4 groups give 6. The
    // cast is there because std::max needs both arguments of one type.
    return {firstCard + std::max(static_cast<int>(summary.groups.size()), 1), build};
}

} // namespace

View duplicateFinderView(MusicStudioViewModel& model) {
    return lazyColumn({.estimatedRowHeight = 170, .spacing = 16, .padding = 20},
        [&]() -> LazyRows {
            // An empty summary means that no result is held, not that nothing was found.
            if (const auto& summary = model.duplicateSummary())
                return resultRows(model, *summary);
            // Two rows: index 0 is the header, index 1 the introduction.
            return {2, [&](int index) { return index == 0 ? headerBar(model) : introductionCard(model); }};
        })
        .accessibleName(text("Duplicate Finder", "Kopya Parça Bulucu"))
        .id("duplicates");
}

} // namespace ravo

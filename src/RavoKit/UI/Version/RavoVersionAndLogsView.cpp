/*
 * Puts together a page of three cards: version facts, release history and runtime logs. Whether
 * there is a close action decides the frame: without one the page is just the scrolled cards, with
 * one it gains a background and a header row. Titles and release texts are live and follow the
 * language, while version figures are fixed when the page is built. In the code here only the
 * history card keeps state, a shared list of releases that is read again when the card reappears.
 */
#include "RavoKit/UI/Version/RavoVersionAndLogsView.h"

#include "RavoKit/Design/RavoAtmosphericBackdrop.h"
#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoVersionBadge.h"
#include "RavoKit/UI/Feedback/RavoFeedbackButton.h"
#include "RavoKit/UI/Version/RuntimeLogsCard.h"

#include <memory>
#include <utility>

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr Font monoCaption = Fonts::caption.monospaced();

// Needs a close action, which `view` makes sure of by returning earlier without one. Escape and
// the button run the same action.
View headerRow(const QString& appName, bool showSuiteMark, const Action& onClose) {
    const RavoBrandMark mark{24, RavoBrandMarkStyle::named(appName), showSuiteMark};
    const auto title = [appName] { return appName + " · " + ravoText("Version & Logs", "Sürüm & Loglar"); };
    return row({.spacing = 10}, mark.view(), label(title).font(16, Weight::Bold).color(white()), spacer(),
        iconButton("xmark.circle.fill", onClose)
            .font(18)
            .color(textSecondary)
            .shortcut(Qt::Key_Escape, onClose)
            .accessibleName(text("Close", "Kapat"))
            .id("closeVersion"));
}

// The title is live because it depends on the language. The value is a plain string and stays as
// it was when the chip was built.
View infoChip(const Live<QString>& title, const QString& value) {
    return row({.spacing = 4}, label([title] { return title() + u':'; }).font(Fonts::caption).color(textMuted),
        label(value).font(monoCaption.weighted(Weight::Bold)).color(textPrimary))
        .idealWidth()
        .padding(8, 4)
        .background(surface2, 6);
}

// The log's file name is asked for once, while the card is built, so a later change of file does
// not show in a card that already exists.
View versionSummaryCard(const RavoVersionAndLogsView& app) {
    const View title = label(text("Version & Release Info", "Sürüm Bilgileri"), "tag.fill");
    const auto description =
        text("Application version details, full release changelog from initial release to latest, and runtime logs.",
            "Uygulama sürüm bilgileri, ilk sürümden son sürüme kadar tüm değişiklik geçmişi ve çalışma logları.");
    return RavoGlassCard(16, 14,
        column({.spacing = 10},
            row({.spacing = 10}, title.font(Fonts::headline).color(accentColor(app.palette)), spacer(),
                RavoVersionBadge(app.version, true)),
            label(description).font(Fonts::caption).color(textSecondary),
            row({.spacing = 12}, infoChip(text("Version", "Sürüm"), app.version.tag()),
                infoChip("Build", u'#' + app.version.buildNumber), spacer(),
                RavoFeedbackButton{app.appName, app.version}.view(),
                label(app.logger.currentLogFileURL().fileName().text()).font(monoCaption).color(textMuted).lines(1))));
}

// A version of "1.2.0" is shown as "v1.2.0". An empty summary hides its label, and each detail
// becomes a line with a bullet.
View releaseBlock(const RavoReleaseLogRecord& release, const QColor& accent) {
    // Copies the record, as the reference may point into a list that a reload replaces. The
    // language is asked for on each read and not stored.
    const auto summary = [release] { return release.localizedSummary(RavoLanguage::current()); };
    const auto details = [release] { return release.localizedDetails(RavoLanguage::current()); };
    return column({.spacing = 5},
        row({},
            label(u'v' + release.toVersion).font(Fonts::subheadline.monospaced().weighted(Weight::Bold)).color(accent),
            label(formatText("Build {} · {}/{}", release.toBuild, release.bumpKind, release.section))
                .font(monoCaption)
                .color(textSecondary),
            spacer(), label(release.shortDate()).font(monoCaption).color(textMuted)),
        label(summary).font(Fonts::caption.weighted(Weight::Medium)).color(textPrimary).visible([summary] {
            return !summary().isEmpty();
        }),
        forEach(
            details, [](const QString& line) { return label("• " + line).font(Fonts::caption).color(textSecondary); }))
        .padding(10)
        .background(surface1, 10)
        .accessibleRole(QAccessible::ListItem)
        .focusable()
        .id("release");
}

// `reload` takes a copy of `app`, since it runs again on later appearances, when the reference may
// be gone.
View releaseHistoryCard(const RavoVersionAndLogsView& app) {
    // Shared by `reload`, the list and the test for the empty text. Setting it once therefore
    // updates both views, and it lives as long as one of them holds it.
    const auto releases = std::make_shared<Observable<std::vector<RavoReleaseLogRecord>>>();
    const auto reload = [releases, app] {
        const auto bundled = RavoReleaseLogReader::loadBundled(app.appName);
        // The host's fallback is used only if the bundled log has no records at all. The two are
        // not merged, so a single bundled record is enough to leave the fallback out. If both are
        // empty, the text about missing records shows.
        releases->set(bundled.empty() ? app.fallbackReleases : bundled);
    };
    // Built with its releases, so that a reader is not told of an empty history and then of each release as it shows;
    // read again each time it shows after that.
    reload();
    // Held by pointer because a lambda cannot change a bool it captured by value unless it is
    // mutable, and copies of the lambda have to share the flag.
    const auto isFresh = std::make_shared<bool>(true);
    constexpr LocalizedText title = text("Release History (CHANGELOG)", "Sürüm Geçmişi (Değişiklik Logu)");
    const View emptyText =
        label(text("No release log records found for this build.", "Bu derleme için sürüm geçmişi kaydı bulunamadı."));
    // A list of releases, as the log is of entries: a reader walks them with the arrows, and Tab passes them in one
    // step.
    const View list =
        column({.spacing = 12}, emptyText.font(Fonts::caption).color(textSecondary).focusable().visible([releases] {
            return releases->get().empty();
        }),
            forEach([releases] { return releases->get(); },
                [accent = accentColor(app.palette)](const auto& release) { return releaseBlock(release, accent); }))
            .accessibleRole(QAccessible::List)
            .accessibleName(title)
            .oneTabStop();
    return RavoGlassCard(
        16, 14, column({.spacing = 12}, label(title, "clock.arrow.circlepath").font(Fonts::headline), list).fillWidth())
        .onAppear([reload, isFresh] {
            // `exchange` returns the old value and clears the flag. The first appearance gets true
            // and skips the reload, the second and later ones get false and read the log again.
            if (!std::exchange(*isFresh, false))
                reload();
        });
}

} // namespace

View RavoVersionAndLogsView::cards() const {
    return column({.spacing = 16}, versionSummaryCard(*this), releaseHistoryCard(*this),
        runtimeLogsCard(logger, accentColor(palette)));
}

View RavoVersionAndLogsView::view() const {
    // The form for embedding in another page. `hasAtmosphere` and `showSuiteMark` have no effect
    // on it, since they matter only to the background and the header.
    if (!onClose)
        return scroll(cards().padding(18));
    // The flag selects the kind of background: a full backdrop configuration made from the
    // palette, or the palette alone.
    return layers(
        hasAtmosphere ? RavoGroundBackground(RavoBackdropConfiguration{palette}) : RavoGroundBackground(palette),
        scroll(column({.spacing = 16}, headerRow(appName, showSuiteMark, onClose), cards()).padding(18)));
}

} // namespace ravo

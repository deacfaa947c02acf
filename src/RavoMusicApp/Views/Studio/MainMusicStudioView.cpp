/*
 * Stacks the studio window in three layers: the ground, then the header, sidebar, page and
 * transport bar, then the toasts on top. Searching, scanning, importing and the toasts go through
 * the model. The one state kept here is that of the new playlist alert: the sidebar's plus button
 * sets a flag, the sheet bound to that flag shows the alert, and the alert passes the typed name
 * to the model.
 */
#include "RavoMusicApp/Views/Studio/MainMusicStudioView.h"

#include "RavoKit/Design/RavoAlert.h"
#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoToastBanner.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoKit/UI/Version/RavoVersionBadgeButton.h"
#include "RavoMusicApp/Views/Playback/GlassTransportBarView.h"
#include "RavoMusicApp/Views/Studio/CenterWorkspace.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"
#include "RavoMusicApp/Views/Studio/StudioSidebar.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// Shared by the sidebar's callback, the sheet and the alert's buttons, which run after
// mainMusicStudioView has returned; hence it lives behind a shared pointer and not on the stack.
struct MainStudioUIState {
    Observable<bool> showNewPlaylistAlert;
    Observable<QString> newPlaylistName;
};

// The badge gets a pointer to the model's own logger, so the model must outlive this view.
View identity(MusicStudioViewModel& model) {
    const RavoVersionBadgeButton version{.appName = "RavoMusic",
        .version = RavoAppVersion::current(),
        .logger = &model.logger,
        .palette = playerPalette,
        .showFeedbackButton = true,
        .takesKeyboardFocus = true,
        .showSuiteMark = false,
        .hasAtmosphere = false};
    const auto tagline = text(
        "Hi-Res Audiophile Player · 10-Band EQ · Tag Studio", "Hi-Res Odyofil Oynatıcı · 10-Bant EQ · Etiket Stüdyosu");
    return row({.spacing = 10}, RavoBrandMark{24, RavoBrandMarkStyle::currentApp(), false}.view(),
        column({.spacing = 1},
            row({}, label("RavoMusic").font(16, Weight::Bold).color(textPrimary).idealWidth(), version.view()),
            label(tagline).font(11).color(textSecondary).lines(1)));
}

View searchField(MusicStudioViewModel& model) {
    // The field has no query of its own: it reads the model's and writes each edit back. A query
    // changed elsewhere, as by the clear button, therefore needs no separate update of the field.
    const TwoWay<QString> query(
        [&] { return model.searchQuery(); }, [&](const QString& typed) { model.setSearchQuery(typed); });
    // The clear button shows only while there is a query to clear.
    return row({.spacing = 7}, icon("magnifyingglass").font(12).color(textMuted),
        textField(
            query, {.placeholder = text("Search tracks, artists, albums, FLAC…", "Parça, sanatçı, albüm, FLAC ara…")})
            .font(12.5)
            .color(textPrimary)
            .id("search"),
        iconButton("xmark.circle.fill", [&] { model.setSearchQuery({}); })
            .font(12)
            .color(textMuted)
            .visible([&] { return !model.searchQuery().isEmpty(); })
            .accessibleName(text("Clear", "Temizle"))
            .id("clearSearch"))
        .padding(10, 6)
        .width(270)
        .background(surface2, 9)
        .border(borderSubtle);
}

// The menu source is moved into the menu button, so it is spent here; the callers above move it
// along in the same way.
View headerActions(MusicStudioViewModel& model, MenuSource mainMenu) {
    return row({},
        glassButton(
            text("Mini Bar", "Mini Bar"), "rectangle.compress.vertical", [&] { model.onToggleMiniBarRequested(); })
            .tooltip(text("Switch to floating Desktop Mini Bar", "Masaüstü yüzen Mini Bar moduna geç"))
            .id("miniBar"),
        glassButton(text("Open", "Aç"), "plus.circle", [&] { model.importAudioFilesViaPanel(); }).id("open"),
        busyButton(
            text("Scan", "Tara"), "arrow.clockwise", [&] { return model.isScanning(); },
            [&] { model.rescanLibrary(false); }, RavoGlassButtonStyle())
            .id("scan"),
        menuButton(icon("line.3.horizontal"), std::move(mainMenu), RavoGlassButtonStyle())
            .padding(7, 6)
            .tooltip(text("Menu", "Menü"))
            .id("mainMenu"));
}

View headerBar(MusicStudioViewModel& model, MenuSource mainMenu) {
    return ravoUnifiedHeaderBar(
        row({.spacing = 14}, identity(model), spacer(), searchField(model), headerActions(model, std::move(mainMenu))),
        52, 18, 8, clearColor);
}

View newPlaylistAlert(MusicStudioViewModel& model, const std::shared_ptr<MainStudioUIState>& state) {
    // Runs on Cancel as well as after Create, so that the next alert opens with an empty field
    // instead of the last name.
    const auto forgetName = [state] { state->newPlaylistName.set({}); };
    // Copies the shared pointer and forgetName, as the button is pressed after this function has
    // ended; the model alone is taken by reference.
    const auto create = [=, &model] {
        // The name must be read before it is forgotten; the other way round the playlist would be
        // created with an empty name.
        model.createPlaylist(state->newPlaylistName());
        forgetName();
    };
    const View name = textField(state->newPlaylistName, {.placeholder = text("Playlist Name", "Liste Adı")});
    return RavoAlert(state->showNewPlaylistAlert, text("New Playlist", "Yeni Çalma Listesi"),
        ravoGlassInputField(name).id("playlistName"), {text("Cancel", "İptal"), forgetName},
        {text("Create", "Oluştur"), create});
}

} // namespace

View mainMusicStudioView(MusicStudioViewModel& model, MenuSource mainMenu) {
    const auto state = std::make_shared<MainStudioUIState>();
    // The sidebar knows nothing of the alert: its callback just sets the flag that the sheet below
    // watches.
    const View sidebar = leftSidebar(model, [state] { state->showNewPlaylistAlert.set(true); });
    // Later layers lie above earlier ones, so the ground comes first and the toasts last. The
    // sidebar has a fixed width and the page fills what is left, while the transport bar stays
    // below them whichever page is chosen. The keep at the end ties the state to the view's
    // lifetime.
    return layers(RavoGroundBackground(playerPalette),
        column({.spacing = 0}, headerBar(model, std::move(mainMenu)), divider(borderSubtle),
            row({.spacing = 0}, sidebar.width(236), verticalDivider(borderSubtle), centerWorkspace(model).fill()),
            glassTransportBarView(model)),
        ravoToastLayer(
            [&] { return model.toastMessage(); }, [&] { return model.toastIsError(); }, 102, RavoToastClicks::stop))
        .sheet(state->showNewPlaylistAlert, [&model, state] { return newPlaylistAlert(model, state); })
        .keep(state);
}

} // namespace ravo

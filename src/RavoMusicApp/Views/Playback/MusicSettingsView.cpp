/*
 * Builds the settings page as one scrolling column: the watched folders, the preferences, then the
 * version and log cards. The switches keep no state of their own: they read a field of the config
 * and write it back through `updateConfig`, while folders, visualizer style and language go
 * through the model's own methods. Simple on/off preferences are table rows that `switches` turns
 * into toggles, so adding one means adding a row rather than a view. The closures hold the model
 * by reference and copy what else they need, since they run after the functions that made them
 * have returned.
 */
#include "RavoMusicApp/Views/Playback/MusicSettingsView.h"

#include "RavoKit/Design/RavoLanguagePicker.h"
#include "RavoKit/UI/Version/RavoVersionAndLogsView.h"
#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// Hard-coded and in English only, unlike the texts around it. Each `<<` appends one entry, so
// `details` ends up with five; without the `<<` between them, two neighbouring literals would
// silently join into one.
std::vector<RavoReleaseLogRecord> defaultReleaseRecords() {
    RavoReleaseLogRecord first;
    first.timestamp = "2026-11-22T14:00:00Z";
    first.app = "RavoMusic";
    first.fromVersion = "0.0.0";
    first.toVersion = "1.0.0";
    first.fromBuild = 0;
    first.toBuild = 100;
    first.bumpKind = "major";
    first.section = "Added";
    first.summary = "Initial production release of RavoMusic for Linux (Deep Emerald Glass Audiophile Studio).";
    first.details
        << "Hi-Res Gapless PipeWire player with 10-band Parametric EQ (32 Hz – 16 kHz) and 7 audiophile presets supporting FLAC, ALAC, WAV, AIFF, MP3, and AAC/M4A."
        << "Real-time 60fps 32-Band FFT Spectrum Visualizer and PipeWire DAC Signal Path inspector with 1-click sample rate matching."
        << "Native atomic binary metadata editor for MP3 (ID3v2.3 + APIC cover art) and FLAC (VORBIS_COMMENT + PICTURE) plus filename ↔ tag automation."
        << "Synced .lrc lyrics engine with click-to-seek, SHA-256 + fuzzy (±3s) Duplicate Finder preferring Hi-Res/Lossless copies, Smart Playlists, and M3U/M3U8 import & export."
        << "Tray Mini Player, ravomusic:// URL scheme, Media Keys, RavoSuiteCommandBus (.musicTogglePlayPause), and RavoSuiteTelemetryBus live tiles.";
    return {first};
}

// The folder is captured by copy: the reference belongs to the list that the caller is walking,
// while the button has to name and remove the folder later. A long path is shortened in the
// middle, which leaves its start and its end readable.
View folderRow(MusicStudioViewModel& model, const FilePath& folder) {
    return row({}, icon("folder").color(accent),
        label(folder.text()).font(Font::mono(12)).color(textPrimary).lines(1, Qt::ElideMiddle), spacer(),
        iconButton("trash", [folder, &model] { model.removeWatchedFolder(folder); })
            .color(danger)
            // Named with its folder, as a reader going through the buttons hears nothing of the row around it.
            .accessibleName([folder] { return ravoFormat("Remove {}", "Kaldır: {}", folder.text()); })
            .id("removeFolder"))
        .padding(8)
        .background(surface1, 8)
        .id("watchedFolder")
        // A reader reaches each folder from the keyboard and hears its path, in the list of watched folders.
        .accessibleRole(QAccessible::ListItem)
        .focusable();
}

// The empty text and the rows read the same `watchedFolders`, so one or the other shows: no folder
// gives the text, one or more give the rows.
View foldersCard(MusicStudioViewModel& model) {
    constexpr LocalizedText title = text("Watched Music Folders", "İzlenen Müzik Klasörleri");
    const View header = row({}, cardTitle(title, "folder.fill"), spacer(),
        primaryButton(text("Add Folder", "Klasör Ekle"), "folder.badge.plus", [&] { model.addWatchedFolderViaPanel(); })
            .id("addWatchedFolder"),
        glassButton(text("Rescan Now", "Şimdi Tara"), "arrow.clockwise", [&] {
            model.rescanLibrary(false);
        }).id("rescanNow"));
    // A stop for Tab, where a reader hears that no folder is watched, as in an empty log; inset as a folder's row is,
    // inside the ring that shows as it takes the focus.
    const View emptyText = label(text("No watched folders configured.", "İzlenen klasör tanımlanmadı."))
                               .font(Fonts::caption)
                               .color(textSecondary)
                               .padding(8)
                               .id("noWatchedFolders")
                               .focusable();
    // The list holds its empty text, so that it stays as its last folder goes: the focus of that folder's Remove
    // button goes to the list, where a reader hears it, and Tab goes on from there, where a list that hid took the
    // focus with it to the top of the window.
    return RavoGlassCard(16, 14,
        column({.spacing = 12}, header,
            column({.spacing = 12}, emptyText.visible([&] { return model.config().watchedFolders.empty(); }),
                forEach([&] { return model.config().watchedFolders; },
                    [&](const FilePath& folder) { return folderRow(model, folder); }))
                .accessibleRole(QAccessible::List)
                .accessibleName(title)));
}

struct Preference {
    const char* id;
    // A pointer to a member rather than a value, so that one pair of closures can read and write
    // whichever bool the row names. Settings of another type cannot go in these tables.
    bool MusicAppConfig::*field;
    LocalizedText title;
};

constexpr Preference playbackPreferences[] = {
    {"gaplessEnabled", &MusicAppConfig::gaplessEnabled,
        text("Gapless Playback (Pre-schedule matching sample-rate next track seamlessly)",
            "Kesintisiz Oynatma (Eşleşen sonraki parçayı boşluksuz önceden zamanla)")},
    {"showMiniBarOnMinimize", &MusicAppConfig::showMiniBarOnMinimize,
        text("Show Floating Desktop Mini Bar When Minimized or Closed",
            "Pencere Küçültülünce veya Kapatılınca Masaüstünde Mini Bar Göster")},
};

// Kept apart from the first table because the card shows the visualizer section between the two
// groups.
constexpr Preference menuBarPreferences[] = {
    {"startInMenuBarOnly", &MusicAppConfig::startInMenuBarOnly,
        text("Start in the Tray Only", "Yalnızca Sistem Tepsisinde Başlat")},
    {"hideDockIcon", &MusicAppConfig::hideDockIcon,
        text("Hide Taskbar Icon (Tray Mode)", "Görev Çubuğu Simgesini Gizle (Tepsi Modu)")},
};

std::vector<View> switches(MusicStudioViewModel& model, std::span<const Preference> preferences) {
    return viewsOf(preferences, [&](const Preference& preference) {
        const auto isOn = [&model, field = preference.field] { return model.config().*field; };
        // The inner closure copies `field` and `value`, so it does not depend on this call still
        // running when the config is updated. For the gapless row, `flip(true)` amounts to
        // `config.gaplessEnabled = true`.
        const auto flip = [&model, field = preference.field](bool value) {
            model.updateConfig([=](MusicAppConfig& config) { config.*field = value; });
        };
        return toggle(preference.title, {isOn, flip}).id(preference.id);
    });
}

View visualizerSection(MusicStudioViewModel& model) {
    // `style` is a parameter of this closure and gone once it returns, so both inner closures copy
    // it.
    const auto styleButton = [&](SpectrumVisualizerStyle style) {
        const auto choose = [style, &model] { model.setVisualizerStyle(style); };
        const auto isActive = [style, &model] { return model.config().visualizerStyle == style; };
        // `isActive` goes in twice: to the button itself and to `checkable`, which makes it the
        // state of a radio button for a screen reader. As it compares with the one style in the
        // config, at most one button is checked at a time.
        return checkable(glassButton(rowOf(style).localizedName, rowOf(style).symbolName, choose, isActive), isActive,
            QAccessible::RadioButton)
            .id(rawValue(style));
    };
    return column({},
        label(text("Audio Visualizer Style", "Ses Gösterge Stili"))
            .font(Fonts::subheadline.weighted(Weight::Semibold))
            .color(textPrimary),
        RavoFlowLayout(7, 7, viewsOf(allCases<SpectrumVisualizerStyle>(), styleButton)));
}

View languageRow(MusicStudioViewModel& model) {
    // Reading comes straight from `RavoLanguage`, but a choice goes through the model, so that the
    // model learns of the change.
    const TwoWay<RavoLanguage> language(
        [] { return RavoLanguage::current(); }, [&](RavoLanguage chosen) { model.setLanguage(chosen); });
    return row({.spacing = 12}, label(text("Interface Language", "Arayüz Dili")).font(Fonts::subheadline), spacer(),
        RavoLanguagePicker(language, false));
}

View playlistRow(MusicStudioViewModel& model) {
    return row({.spacing = 10},
        glassButton(text("Import M3U / M3U8 Playlist", "M3U / M3U8 Liste İçe Aktar"), "square.and.arrow.down",
            [&] { model.importM3UPlaylistViaPanel(); })
            .id("importPlaylist"),
        glassButton(text("Export Library as M3U8", "Kütüphaneyi M3U8 Dışa Aktar"), "square.and.arrow.up", [&] {
            model.exportCurrentViewToM3U8ViaPanel();
        }).id("exportLibrary"));
}

View preferencesCard(MusicStudioViewModel& model) {
    const auto title = text("Playback, M3U8 Playlists & Preferences", "Oynatma, M3U8 Listeleri & Tercihler");
    return RavoGlassCard(16, 14,
        column({.spacing = 14}, cardTitle(title, "slider.horizontal.3"), switches(model, playbackPreferences),
            divider(borderSubtle), visualizerSection(model), switches(model, menuBarPreferences), divider(borderSubtle),
            languageRow(model), divider(borderSubtle), playlistRow(model)));
}

} // namespace

View musicSettingsView(MusicStudioViewModel& model) {
    // A local that ends with this function; the page takes the views that `cards()` makes from it,
    // next to the two cards built here.
    const RavoVersionAndLogsView version{
        "RavoMusic", RavoAppVersion::current(), model.logger, playerPalette, defaultReleaseRecords()};
    return scroll(column({.spacing = 18}, foldersCard(model), preferencesCard(model), version.cards()).padding(20));
}

} // namespace ravo

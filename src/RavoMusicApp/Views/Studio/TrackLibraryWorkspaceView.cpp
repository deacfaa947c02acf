/*
 * Builds the page as a header above either a welcome panel or the track table. The parts are
 * chosen and filled by closures that read the model, and their buttons call back into it, so this
 * code keeps no state of its own. The selection decides which actions the header offers, and the
 * displayed tracks decide what lies below it. The closures hold the model by reference, so it must
 * outlive the view.
 */
#include "RavoMusicApp/Views/Studio/TrackLibraryWorkspaceView.h"

#include "RavoMusicApp/Views/Studio/PageParts.h"
#include "RavoMusicApp/Views/Studio/TrackTable.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using Destination = MusicSidebarDestination;

// The heading follows the selected destination and is built anew on each call, so a renamed
// playlist shows its new name the next time it is read.
QString sectionTitle(const MusicStudioViewModel& model) {
    const Destination& destination = model.selectedDestination();
    // A destination with a smart rule takes its title from that rule's row, so this must come
    // before the switch, whose default would call it the library.
    if (const auto rule = destination.smartRule())
        return rowOf(*rule).localizedTitle();
    switch (destination.page) {
    case Destination::userPlaylist: {
        const auto playlist = playlistWithID(model, destination.playlistID);
        // The destination holds just an ID, and the lookup may find no playlist for it, so a plain
        // word stands in.
        return playlist ? playlist->name : "Playlist";
    }
    case Destination::allTracks:
        return ravoText("All Tracks", "Tüm Parçalar");
    case Destination::queue:
        return ravoText("Up Next Queue", "Çalma Kuyruğu");
    default:
        return ravoText("Library", "Kütüphane");
    }
}

View countsLine(MusicStudioViewModel& model) {
    // Shared by the last separator and the status text, so that both come and go together. A scan
    // that has no text to show yet leaves no dangling dot.
    const auto showsStatus = [&] { return model.isScanning() && !model.scanStatusText().isEmpty(); };
    return row({.spacing = 10},
        label([&] { return ravoFormat("{} tracks", "{} parça", model.displayedTracks().size()); }).idealWidth(),
        label("·"),
        label([&] { return formatText("{} Hi-Res", model.hiResTrackCount()); }).color(hiResGold).idealWidth(),
        label("·"),
        label([&] { return formatText("{} Lossless", model.losslessTrackCount()); }).color(accent).idealWidth(),
        label("·").visible(showsStatus),
        label([&] { return model.scanStatusText(); }).color(accent).visible(showsStatus))
        .lines(1);
}

// Both places that offer the demo track build their button here, so they share the busy state:
// while one track is being generated, both read the same flag from the model.
View demoButton(MusicStudioViewModel& model, LocalizedText title, const ButtonStyle& style) {
    return busyButton(
        title, "waveform.badge.plus", [&] { return model.isGeneratingDemo(); },
        [&] { model.generateAndPlaySampleHiResTrack(); }, style);
}

View selectionActions(MusicStudioViewModel& model) {
    // Handed over as a function instead of a finished menu, so the entries come from the playlists
    // as they are at the time of the call.
    const auto playlistMenu = [&] {
        Menu menu;
        // The playlist's ID is copied into the action, since the loop's reference does not last
        // until the click. The selected tracks are read only at the click.
        for (const UserPlaylist& playlist : model.playlists())
            menu.push_back(
                {playlist.name, [&model, id = playlist.id] { model.addTracks(model.selectedTrackIDs(), id); }});
        return menu;
    };
    // The playlist menu hides while there are no playlists, since it would open empty. Clearing
    // the selection empties the set that the header watches, which brings the playback actions
    // back.
    return row({},
        label([&] { return ravoFormat("{} selected", "{} seçili", model.selectedTrackIDs().size()); })
            .font(Fonts::caption.weighted(Weight::Semibold))
            .color(accent)
            .idealWidth(),
        glassButton(
            text("Batch Tag", "Toplu Etiket"), "tag.fill",
            [&] { model.setSelectedDestination(Destination::batchTagEditor); }, true)
            .id("batchTag"),
        menuButton(label(text("+ Playlist", "+ Liste"), "text.badge.plus"), playlistMenu)
            .font(12.5)
            .idealWidth()
            .padding(6, 6)
            .radius(8)
            .visible([&] { return !model.playlists().isEmpty(); })
            .id("addToPlaylist"),
        iconButton(
            "xmark", [&] { model.selectedTrackIDs.set({}); }, RavoGlassButtonStyle())
            .accessibleName(text("Clear Selection", "Seçimi Temizle"))
            .id("clearSelection"));
}

View playbackActions(MusicStudioViewModel& model) {
    // Playing all starts at row 0 of the list as it is displayed at the click. The button hides
    // for an empty list, where there is no such row, while the demo button stays.
    return row({},
        primaryButton(
            text("Play All", "Tümünü Oynat"), "play.fill", [&] { playFrom(model, model.displayedTracks(), 0); })
            .visible([&] { return !model.displayedTracks().isEmpty(); })
            .id("playAll"),
        demoButton(model, text("Sample 96kHz WAV", "Örnek 96kHz WAV"), RavoGlassButtonStyle())
            .tooltip(text("Synthesize a 96 kHz / 24-bit Stereo Lossless WAV demo track with synced lyrics",
                "Senkron şarkı sözlü 96 kHz / 24-bit Stereo Kayıpsız WAV demo parçası üret"))
            .id("sampleTrack"));
}

View workspaceHeader(MusicStudioViewModel& model) {
    // The two sets of actions exclude each other: with nothing selected the header offers
    // playback, and from the first selected track on it offers what can be done with the
    // selection. The spacer pushes either set to the far edge.
    return row({.spacing = 12}, pageHeading([&] { return sectionTitle(model); }, countsLine(model)), spacer(),
        when([&] { return model.selectedTrackIDs().isEmpty(); }, [&] { return playbackActions(model); },
            [&] { return selectionActions(model); }))
        .padding(18, 12);
}

// The three buttons are the ways to get a first track: generating one, adding a folder, or opening
// single files. The last two go through a panel that the model opens.
View emptyStateView(MusicStudioViewModel& model) {
    const auto invitation = text(
        "Add your FLAC, ALAC, WAV, AIFF, MP3, or M4A music folders — or generate a genuine 96 kHz / 24-bit Lossless "
        "WAV demo track with synced lyrics to test the 10-Band EQ & 32-Band FFT Spectrum right away.",
        "FLAC, ALAC, WAV, AIFF, MP3 veya M4A müzik klasörlerinizi ekleyin — ya da 10-Bant EQ ve 32-Bant FFT "
        "Spektrumunu anında test etmek için senkron şarkı sözlü 96 kHz / 24-bit Kayıpsız WAV demo parçası üretin.");
    const View actions = row({.spacing = 12},
        demoButton(model, text("Generate Sample Lossless WAV", "Örnek Kayıpsız WAV Üret"), RavoPrimaryButtonStyle())
            .id("generateSample"),
        glassButton(text("Add Music Folder", "Müzik Klasörü Ekle"), "folder.badge.plus",
            [&] { model.addWatchedFolderViaPanel(); })
            .id("addMusicFolder"),
        glassButton(text("Open Audio Files", "Ses Dosyası Aç"), "doc.badge.plus", [&] {
            model.importAudioFilesViaPanel();
        }).id("openAudioFiles"));
    // The spacers at both ends share the free height, which keeps the content in the middle once
    // the column fills the page. The width limit makes the long invitation wrap instead of running
    // across a wide window.
    return column({.spacing = 16, .align = Align::Center}, spacer(),
        icon("hifispeaker.2.fill").font(32).color(accent).size(78, 78).background(faded(accent, 0.14), capsule),
        label(text("Your Hi-Res Audiophile Vault Awaits", "Hi-Res Odyofil Kütüphaneniz Hazır"))
            .font(19, Weight::Bold)
            .color(textPrimary),
        label(invitation).font(13).color(textSecondary).textAlignment(Align::Center).maxWidth(500), actions, spacer())
        .padding(32)
        .fill()
        .id("welcome");
}

} // namespace

View trackLibraryWorkspaceView(MusicStudioViewModel& model) {
    // The welcome panel needs both conditions: before the library is loaded the list may be empty
    // merely because nothing has arrived yet, and the invitation would flash up at a user who has
    // music. It also shows for any other empty destination, such as a queue without tracks.
    return column({.spacing = 0}, workspaceHeader(model), divider(borderSubtle),
        when([&] { return model.isLibraryLoaded() && model.displayedTracks().isEmpty(); },
            [&] { return emptyStateView(model); }, [&] { return trackTable(model); }));
}

} // namespace ravo

/*
 * Builds the lyrics page: a header bar above either a placeholder or the list of lyric lines. Two
 * nested conditions pick the body, first whether there is a current track and then whether it has
 * lyrics. The playing line is read from the model inside lambdas, so a row's look and the centred
 * row move with playback. One editor is made with the page and shared by the header, the no-lyrics
 * placeholder and the sheet that shows it.
 */
#include "RavoMusicApp/Views/Playback/SyncedLyricsView.h"

#include "RavoMusicApp/Views/Playback/LyricsEditor.h"
#include "RavoMusicApp/Views/Playback/PlaybackParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr LocalizedText lyricsTitle = text("Synced Lyrics (.lrc)", "Senkron Şarkı Sözleri (.lrc)");

// The lambdas reach `model` and `editor` through plain references that are used long after this
// returns. Both must outlive the view; for the editor, the `.keep` in `syncedLyricsView` sees to
// it.
View headerBar(MusicStudioViewModel& model, LyricsEditor& editor) {
    const auto trackLine = [&] {
        return label([&] {
            // Dereferenced without a check: this label is only built under `when(hasTrack(model),
            // …)`.
            const AudioTrack& track = *model.currentTrack();
            return formatText("{} — {} · {}", track.title, track.displayArtist(),
                ravoText("Click any line to seek", "Atlamak için herhangi bir satıra tıklayın"));
        });
    };
    const auto actions = [&] {
        return row({.spacing = 12},
            glassButton(
                text("Load .lrc File", ".lrc Dosyası Yükle"), "doc.badge.plus", [&] { model.attachLRCFileViaPanel(); })
                .id("loadLyrics"),
            glassButton(text("Edit .lrc", ".lrc Düzenle"), "pencil", [&] {
                editor.editCurrentLyrics();
            }).id("editLyrics"));
    };
    return row({.spacing = 12}, pageHeading(lyricsTitle, when(hasTrack(model), trackLine)), spacer(),
        when(hasTrack(model), actions))
        .padding(18, 12);
}

View noTrackPlaceholder() {
    return column({.spacing = 12, .align = Align::Center}, icon("quote.bubble").font(36).color(textMuted),
        label(text("Start playing a track to view live synced .lrc lyrics.",
                  "Canlı senkron .lrc şarkı sözlerini görmek için bir parça oynatın."))
            .color(textSecondary))
        .fill();
}

View noLyricsPlaceholder(MusicStudioViewModel& model, LyricsEditor& editor) {
    const auto headline = [&] {
        // A file that is there but can't be read comes before "none found", or the user would be
        // told to add a file that already lies beside the track.
        if (const std::optional<FilePath>& unreadable = model.unreadableLyricsFile())
            return ravoFormat(
                "\"{}\" could not be read as text", "\"{}\" metin olarak okunamadı", unreadable->fileName().text());
        return ravoFormat("No sidecar .lrc file found for \"{}\"", "\"{}\" için .lrc şarkı sözü dosyası bulunamadı",
            model.currentTrack()->title);
    };
    const auto advice = [&] {
        if (model.unreadableLyricsFile())
            // Not by a name: where "<its name>.bak" holds an earlier copy, this one gets a number.
            return ravoText(
                "It is neither UTF-8 nor UTF-16 with a byte order mark. Convert it in another program, "
                "attach another file, or author synced lines directly; saving over it keeps a copy of it beside it, "
                "ending in .bak.",
                "Dosya ne UTF-8 ne de bayt sırası işaretli UTF-16. Başka bir programda dönüştürün, başka bir dosya "
                "bağlayın veya senkron satırları doğrudan oluşturun; üzerine kaydetmek onun bir kopyasını yanında, "
                "sonu .bak olan bir dosyada saklar.");
        // The English text is formatted before a language is picked, as only it names the file:
        // for "Song.flac" it asks for "Song.lrc".
        return ravoText(
            formatText("Place a matching {}.lrc beside the audio file, attach one, or author synced lines directly.",
                model.currentTrack()->url.stem().text()),
            "Ses dosyasının yanına eşleşen .lrc dosyasını koyun, dışarıdan yükleyin veya doğrudan oluşturun.");
    };
    const View actions = row({.spacing = 10},
        primaryButton(
            text("Attach .lrc File", ".lrc Dosyası Bağla"), "doc.badge.plus", [&] { model.attachLRCFileViaPanel(); })
            .id("attachLyrics"),
        glassButton(text("Create Synced .lrc", "Senkron .lrc Oluştur"), "pencil", [&] {
            editor.createLyrics();
        }).id("createLyrics"));
    return column({.spacing = 14, .align = Align::Center}, icon("text.quote").font(38).color(faded(accent, 0.8)),
        label(headline).font(Fonts::headline).color(textPrimary).textAlignment(Qt::AlignHCenter),
        label(advice).font(Fonts::callout).color(textSecondary).textAlignment(Qt::AlignHCenter).maxWidth(460), actions)
        .padding(32)
        .fill();
}

View lyricRow(MusicStudioViewModel& model, const LyricLine& line, int index) {
    constexpr Font stampFont = Font::mono(11);
    const auto activeIndex = [&] { return model.lyricsState.activeLineIndex().value_or(-1); };
    // Taken by value, since the row's live properties are read after this function has returned
    // and its locals are gone.
    const Live<bool> isActive = [=] { return index == activeIndex(); };
    const auto font = either(isActive, Font(22, Weight::Bold), Font(16, Weight::Medium));
    const auto color = [=] { return isActive() ? white() : index < activeIndex() ? textMuted : textSecondary; };
    // The stamp keeps its size of 11 while the text beside it switches between 16 and 22, so the
    // stamp's inset is computed from the font of the moment. A fixed inset could suit only one of
    // the two. A line without text shows notes, which leaves it something to see and click.
    const View content = row({.spacing = 14, .align = Align::Top},
        label(line.formattedTimestamp())
            .font(stampFont)
            .color(either(isActive, accent, textMuted))
            .padding([=] { return baselineInsets(stampFont, font()); })
            .width(66, Align::Trailing),
        label(line.text.isEmpty() ? "♪ ♪ ♪" : line.text).font(font).color(color).fillWidth());
    // The timestamp is copied into the action, because `line` is only a reference into the list's
    // data.
    return button(content, [&model, time = line.timestamp] { model.seek(time); })
        .padding(either(isActive, Insets(16, 12), Insets(16, 8)))
        .background(either(isActive, faded(accent, 0.2), clearColor), 12)
        .border(either(isActive, faded(accent, 0.6), clearColor))
        .id("lyricLine");
}

View syncedLyricsCanvasView(MusicStudioViewModel& model) {
    // The height is an estimate because rows differ: the active one has a larger font and other
    // padding, and long text may take more room. The centred row is -1 while no line is active.
    const LazyColumnOptions options{
        .estimatedRowHeight = 36, .spacing = 14, .padding = Insets(28, 26), .centeredRow = [&] {
            return model.lyricsState.activeLineIndex().value_or(-1);
        }};
    // `activeLyrics()` is dereferenced unchecked, so this view may be built only where
    // `hasActiveLyrics()` holds, as `trackContent` does.
    return lazyColumn(
        options, [&] { return model.lyricsState.activeLyrics()->lines; },
        [&](const LyricLine& line, int index) { return lyricRow(model, line, index); })
        .accessibleName(lyricsTitle)
        .id("lyrics");
}

} // namespace

View syncedLyricsView(MusicStudioViewModel& model) {
    const auto editor = std::make_shared<LyricsEditor>(model);
    // Holds the editor by value, as does the inner lambda, because the placeholder may be built
    // again whenever the lyrics go away.
    const auto trackContent = [&model, editor] {
        return when([&] { return model.hasActiveLyrics(); }, [&] { return syncedLyricsCanvasView(model); },
            [&model, editor] { return noLyricsPlaceholder(model, *editor); });
    };
    // `headerBar` gets a bare reference to the editor, so the column itself has to keep it alive.
    // The sheet's content keeps it as well, for as long as that content exists.
    return column({.spacing = 0}, headerBar(model, *editor), divider(borderSubtle),
        when(hasTrack(model), trackContent, noTrackPlaceholder))
        .sheet(editor->showEditorSheet, [editor] { return editor->lrcEditorSheet().keep(editor); })
        .keep(editor);
}

} // namespace ravo

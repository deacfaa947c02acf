#include "RavoMusicApp/Views/Playback/LyricsEditor.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoMusicApp/Views/Components/Accent.h"

namespace ravo {
void LyricsEditor::editCurrentLyrics() {
    open("[00:00.00]First line…\n[00:05.00]Second line…");
}

void LyricsEditor::createLyrics() {
    const TrackPtr track = m_model.currentTrack();
    open(formatText("[ti:{}]\n[ar:{}]\n[00:00.00]\n", track->title, track->displayArtist()));
}

void LyricsEditor::open(const QString& fallbackText) {
    m_track = m_model.currentTrack();
    // The file's own text, rather than the lyrics on show: they may still be the last track's, or older than the
    // file, and they lack every line that they do not use, which saving would drop.
    m_openedFile = MusicStudioViewModel::storedLyrics(*m_track).file;
    // A blank file starts from the sample, but is still saved in its encoding and line ends.
    const bool isBlank = !m_openedFile || m_openedFile->text.trimmed().isEmpty();
    m_draftLRCText.set(isBlank ? fallbackText : m_openedFile->text);
    m_saveError.set({});
    showEditorSheet.set(true);
}

void LyricsEditor::insertCurrentTimestamp() {
    const LyricLine line({}, m_model.clockState.currentTime(), {});
    const QString& draft = m_draftLRCText();
    const bool endsALine = draft.isEmpty() || draft.endsWith(u'\n');
    m_draftLRCText.set(draft + (endsALine ? "[" : "\n[") + line.formattedTimestamp() + u']');
}

void LyricsEditor::save() {
    if (m_model.saveLyrics(m_draftLRCText(), m_track, m_openedFile))
        showEditorSheet.set(false);
    else
        m_saveError.set(m_model.toastMessage().value_or("")); // The sheet covers the notice.
}

View LyricsEditor::lrcEditorSheet() {
    const auto insert = [this] { insertCurrentTimestamp(); };
    const auto cancel = [this] { showEditorSheet.set(false); };
    const View header = row({},
        label(text("Edit Synced .lrc Lyrics", "Senkron .lrc Sözlerini Düzenle")).font(Fonts::headline), spacer(),
        button(label(text("Insert Current Timestamp", "Mevcut Zamanı Ekle")), insert, RavoGlassButtonStyle())
            .id("insertTimestamp"));
    const View editor = textEditor(m_draftLRCText)
                            .font(Font::mono(13))
                            .padding(10)
                            .background(black(0.35), 10)
                            .accessibleName(text("Synced Lyrics (.lrc)", "Senkron Şarkı Sözleri (.lrc)"))
                            .id("lyricsText");
    const View footer = row({}, label(m_saveError).font(11).color(RavoGlassTokens::danger).lines(3).fillWidth(),
        button(label(text("Cancel", "İptal")), cancel, RavoGlassButtonStyle()).id("cancelLyrics"),
        button(
            label(text("Save .lrc Sidecar", ".lrc Olarak Kaydet")), [this] { save(); }, RavoPrimaryButtonStyle())
            .id("saveLyrics"));
    return layers(RavoGroundBackground(playerPalette), column({.spacing = 12}, header, editor, footer).padding(20))
        .color(white())
        .size(600, 460);
}

} // namespace ravo

/*
 * Builds the page that changes tags, cover and file names for the tracks that its form targets.
 * One form object is shared by the cards: it follows the targets, holds what was typed and applies
 * it, while selecting the library, reading tags from file names and renaming go straight to the
 * model. Titles, counts and previews are computed from the form in lambdas, so they move with the
 * targets. The buttons that write, extract and rename all watch the model's one busy flag.
 */
#include "RavoMusicApp/Views/Studio/BatchTagEditorView.h"

#include "Platform/Views/FileDialogs.h"
#include "RavoMusicApp/Views/Components/TrackArtworkView.h"
#include "RavoMusicApp/Views/Studio/BatchTagFormState.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using Form = std::shared_ptr<BatchTagFormState>;

constexpr int coverSize = 120;

/// Something of the first target, for the previews.
template <typename Describe>
auto ofFirstTarget(const Form& form, Describe describe) {
    // Returns a function, not a value, so that a preview follows the targets. `first()` must not
    // be called on an empty list, so without targets a blank track is described instead. The
    // copies of `form` and `describe` let the result outlive this call.
    return [=] {
        return form->targetTracks().isEmpty() ? describe(AudioTrack()) : describe(*form->targetTracks().first());
    };
}

View headerRow() {
    return pageHeading(text("Batch Tag & Album Art Studio", "Toplu Etiket & Kapak Stüdyosu"),
        label(text("Atomic binary writer for MP3 (ID3v2.3 + APIC) & FLAC (VORBIS_COMMENT + PICTURE) preserving audio "
                   "frames byte-for-byte.",
            "Ses karelerini bayt bazında koruyan MP3 (ID3v2.3 + APIC) ve FLAC (VORBIS_COMMENT + PICTURE) atomik "
            "etiket yazıcısı.")));
}

View hintCard() {
    const auto hint = text("Select one or more tracks in your Library (Ctrl+Click for multi-select) to edit ID3v2.3 "
                           "(MP3) or Vorbis Comment / Picture (FLAC) metadata directly.",
        "MP3 (ID3v2.3) veya FLAC (Vorbis Comment / Picture) etiketlerini doğrudan düzenlemek için kütüphaneden bir "
        "veya daha fazla parça seçin (çoklu seçim için Ctrl+Tık).");
    return RavoGlassCard(16, 14, label(hint).color(textSecondary).fillWidth());
}

View targetSummaryCard(MusicStudioViewModel& model, const Form& form) {
    const auto editingLine = [form] {
        return ravoFormat("Editing {} track(s)", "{} parça düzenleniyor", form->targetTracks().size());
    };
    // Counts only the targets whose files can be written, which may be fewer than the line above
    // says: ten selected tracks with three in other formats read as 10 and 7.
    const auto writableLine = [form] {
        const qsizetype writable = form->targetSummary().writableCount;
        return ravoFormat("{} support direct binary tag writing (MP3/FLAC) · Leave any field blank to keep existing "
                          "values unchanged.",
            "{} dosya doğrudan ikili etiket yazımını destekler (MP3/FLAC) · Boş bırakılan alanlar mevcut değerini "
            "korur.",
            writable);
    };
    // A reader hears the count as it changes, as after "Select All Library", wherever the focus is.
    const View editing = label(editingLine).font(Fonts::headline).color(textPrimary).notice(editingLine);
    // Selecting the library reaches the form through the model's selection. Unless the same tracks
    // were selected already, the form then fills its fields afresh, and both typed text and a
    // chosen cover are dropped.
    return RavoGlassCard(14, 14,
        row({.spacing = 12}, icon("tag.fill").font(Fonts::title3).color(accent),
            column({.spacing = 2}, editing, label(writableLine).font(Fonts::caption).color(textSecondary)), spacer(),
            button(
                label(text("Select All Library", "Tüm Kütüphaneyi Seç")), [&model] { model.selectAllTracks(); },
                RavoGlassButtonStyle())
                .id("selectAllLibrary")));
}

View coverColumn(const Form& form) {
    const auto pickCoverArtFile = [form] {
        // The page, and this copy of the lambda with it, may go while the dialog is open.
        const Form kept = form; // NOLINT(performance-unnecessary-copy-initialization)
        // Without a file nothing changes, and `chooseCover` ignores one that doesn't decode as an
        // image. Of several, the last that decodes stays.
        for (const FilePath& file : chooseFiles({.extensions = {"jpg", "jpeg", "png"}}))
            kept->chooseCover(file);
    };
    // The key is a function as well, so the stored cover changes with the first target. For
    // several targets it is the cover of that one alone.
    const auto storedCover = [form] {
        const auto key = ofFirstTarget(form, [](const AudioTrack& track) { return track.artworkCacheKey; });
        return trackArtworkView(key, coverSize, 12);
    };
    // The preview is scaled to cover 256 by 256 pixels with its proportions kept, so a picture of
    // 600 by 300 arrives here as 512 by 256. The bytes of the chosen file are held apart from it
    // and are what goes into the patch.
    const auto chosenCover = [form] {
        return picture([form] { return form->selectedArtworkPreview(); }, 12)
            .size(coverSize, coverSize)
            .id("chosenCover");
    };
    // The preview alone decides which cover shows. The form clears it on each refill, which brings
    // the stored cover back.
    return column({.align = Align::Center},
        when([form] { return form->selectedArtworkPreview().isNull(); }, storedCover, chosenCover),
        glassButton(text("Cover Art…", "Kapak Seç…"), "photo.badge.plus", pickCoverArtFile)
            .font(Fonts::caption)
            .id("coverArt"));
}

// The field is tied to an observable inside the form by reference, so the form has to outlive it.
// Emptying a field does not erase the tag: the form's `patch()` passes on only text that differs
// from what it filled in and is not blank.
View tagField(LocalizedText title, Observable<QString>& input, const QString& id) {
    return column({.spacing = 4}, label(title).font(Fonts::caption.weighted(Weight::Medium)).color(textSecondary),
        ravoGlassInputField(textField(input)).font(13).color(white()).accessibleName(title).id(id));
}

// With several targets, a field starts with what the form's summary gives as shared. The starting
// number counts only while the box is ticked, both here, where the stepper is disabled, and in
// `patch()`, which leaves the number out.
View fieldColumn(const Form& form) {
    const LocalizedText autoNumberTitle =
        text("Auto-Number Tracks starting at", "Parçaları otomatik numarala, başlangıç:");
    // A title belongs to one song, so its field shows for a single target only. `patch()` makes
    // the same test before it passes a title on; the two must stay in step, or a hidden field
    // could be written into many files.
    return column({.spacing = 10},
        tagField(text("Title (TIT2 / TITLE)", "Parça Adı (TIT2 / TITLE)"), form->titleInput, "tag.title")
            .visible([form] { return form->targetTracks().size() == 1; }),
        row({.spacing = 12},
            tagField(text("Artist (TPE1 / ARTIST)", "Sanatçı (TPE1 / ARTIST)"), form->artistInput, "tag.artist"),
            tagField(text("Album Artist", "Albüm Sanatçısı"), form->albumArtistInput, "tag.albumArtist")),
        row({.spacing = 12},
            tagField(text("Album (TALB / ALBUM)", "Albüm (TALB / ALBUM)"), form->albumInput, "tag.album"),
            tagField(text("Genre (TCON / GENRE)", "Tür (TCON / GENRE)"), form->genreInput, "tag.genre")),
        row({.spacing = 12},
            tagField(text("Year (TYER / DATE)", "Yıl (TYER / DATE)"), form->yearInput, "tag.year").width(160),
            checkbox(autoNumberTitle, form->autoNumberEnabled).id("autoNumber"),
            // A reader lands on the number alone, so it takes the words that come before it on screen.
            stepper(form->autoNumberStart, 1, 99)
                .width(90)
                .enabled(form->autoNumberEnabled)
                .accessibleName(autoNumberTitle)
                .id("autoNumberStart"),
            spacer()));
}

View metadataFormCard(MusicStudioViewModel& model, const Form& form) {
    const auto writeTitle = [form] {
        return ravoFormat("Write Tags to {} Track(s)", "{} Parçaya Etiket Yaz", form->targetTracks().size());
    };
    // The label counts the targets as they are now, and the action holds the form by value. Once
    // `isProcessingTags()` falls back to false, the form refills itself from its targets, so the
    // fields then show the catalogue's values and no longer the typed ones.
    const View write = busyButton(
        writeTitle, "checkmark.seal.fill", [&] { return model.isProcessingTags(); },
        [form] { form->applyMetadataChanges(); }, RavoPrimaryButtonStyle());
    return RavoGlassCard(16, 14,
        column({.spacing = 14}, row({.spacing = 18, .align = Align::Top}, coverColumn(form), fieldColumn(form)),
            divider(borderSubtle), row({}, spacer(), write.id("writeTags"))));
}

View toolHeading(LocalizedText title) {
    return label(title).font(Fonts::subheadline.weighted(Weight::Semibold));
}

View previewLine(Live<QString> line, const QColor& color) {
    return label(std::move(line)).font(Fonts::caption.monospaced()).color(color);
}

// Watches the same flag as the write button, so none of these jobs is started from here while
// another is running. The title is live because the rename button counts its targets.
View toolButton(MusicStudioViewModel& model, Live<QString> title, const QString& symbol, Action action) {
    const auto isBusy = [&] { return model.isProcessingTags(); };
    return glassButton(std::move(title), symbol, std::move(action)).disabled(isBusy);
}

View parseColumn(MusicStudioViewModel& model, const Form& form) {
    const auto fileName = ofFirstTarget(form, [](const AudioTrack& track) { return track.url.fileName().text(); });
    const auto parsed = [fileName] {
        const FilenameTagSuggestion tags = AudioTagEditorEngine::parseFilenameToTags(fileName());
        return formatText("→ #{} · {} · {}", tags.trackNumber.value_or(0), tags.artist.value_or("—"), tags.title);
    };
    // The targets are read at the click, not when the page was built. Only their ids are passed
    // on, so what was typed in the form plays no part; and since the end of any tag job refills
    // the form, unsaved text is lost to this one too.
    const auto extract = [&model, form] { model.fillTagsFromFilenames(form->targetIDs()); };
    return column({}, toolHeading(text("Parse Filenames → Tags", "Dosya Adından → Etiket Çıkar")),
        previewLine([fileName] { return "Preview: " + fileName(); }, textMuted).lines(1), previewLine(parsed, accent),
        toolButton(model, text("Extract Tags from Filenames", "Dosya Adlarından Etiketle"), "arrow.down.doc", extract)
            .id("extractTags"));
}

View renameColumn(MusicStudioViewModel& model, const Form& form) {
    // The new name comes from the track's record, not from the fields above: a typed artist shows
    // up here only after it has been written and the record renewed. The template is read inside,
    // so picking another one changes the preview. The return type is spelled out to make the
    // joined text a `QString`, whatever type Qt's `+` yields.
    const auto newName = ofFirstTarget(form, [form](const AudioTrack& track) -> QString {
        return "→ " + AudioTagEditorEngine::formatFilename(track, form->renameTemplate());
    });
    const auto renameTitle = [form] {
        return ravoFormat("Rename {} File(s)", "{} Dosyayı Adlandır", form->targetTracks().size());
    };
    // Takes the targets and the template as they stand at the click, the same two that the preview
    // reads.
    const auto rename = [&model, form] { model.renameFilesFromTags(form->targetIDs(), form->renameTemplate()); };
    // The picker offers every `FilenameTemplate` by its example and writes the choice into the
    // form, where the preview and the action both find it.
    return column({}, toolHeading(text("Rename Files ← Tags", "Etiketlerden → Dosyaları Yeniden Adlandır")),
        picker(optionsOf<FilenameTemplate>(form->renameTemplate, allCases<FilenameTemplate>(), displayExample))
            .maxWidth(260)
            .accessibleName(text("Template", "Şablon"))
            .id("renameTemplate"),
        previewLine(newName, accent).lines(1),
        toolButton(model, renameTitle, "pencil.and.outline", rename).id("renameFiles"));
}

View filenameToolsCard(MusicStudioViewModel& model, const Form& form) {
    // Both columns fill the width, so they share the card between them and neither is sized by its
    // preview, which can be a long file name.
    return RavoGlassCard(16, 14,
        column({.spacing = 14},
            cardTitle(text("Filename ↔ Tag Automation", "Dosya Adı ↔ Etiket Otomasyonu"), "wand.and.stars"),
            row({.spacing = 16, .align = Align::Top}, parseColumn(model, form).fillWidth(),
                verticalDivider(borderSubtle), renameColumn(model, form).fillWidth())));
}

} // namespace

View batchTagEditorView(MusicStudioViewModel& model) {
    const auto form = std::make_shared<BatchTagFormState>(model);
    // Built only when there are targets. Without a selection the form falls back to the current
    // track and then to the first one in the library, so the hint appears only when all three come
    // up empty.
    const auto cards = [&model, form] {
        return column({.spacing = 16}, targetSummaryCard(model, form), metadataFormCard(model, form),
            filenameToolsCard(model, form));
    };
    // The text fields, the checkbox and the stepper are tied to observables within the form by
    // reference, so the page itself keeps the form for as long as it exists.
    return scroll(
        column({.spacing = 16}, headerRow(), when([form] { return form->targetTracks().isEmpty(); }, hintCard, cards))
            .padding(20)
            .fillWidth())
        .keep(form);
}

} // namespace ravo

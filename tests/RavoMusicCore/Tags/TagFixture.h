#pragma once

#include "Platform/Base/Files.h"
#include "RavoMusicCore/Tags/AudioTagEditorEngine.h"
#include "support/core/Testing.h"
#include "support/tags/TaggedFiles.h"

namespace ravo {

using namespace AudioTagEditorEngine;

inline void PrintTo(const AudioTagMetadata& tags, std::ostream* stream) {
    *stream << testing::PrintToString(std::tie(tags.title, tags.artist, tags.album, tags.albumArtist, tags.genre,
        tags.year, tags.trackNumber, tags.discNumber, tags.comment, tags.artworkData, tags.artworkMimeType));
}

class TagFixture : public testing::Test {
protected:
    /// Edits as the player does: read, overlay, write. Returns the file's new content.
    static QByteArray edit(const FilePath& path, const BatchTagPatch& patch) {
        editMetadata(path, [&](AudioTagMetadata& tags) { tags = applying(patch, tags, 0); });
        return readFile(path);
    }

    /// Why a write was refused, which must have left the file alone.
    static std::optional<AudioTagError::Kind> refusal(
        const FilePath& path, const BatchTagPatch& patch = {.genre = "New"}) {
        const auto before = tryReadFile(path);
        try {
            edit(path, patch);
            return std::nullopt;
        } catch (const AudioTagError& error) {
            EXPECT_TRUE(tryReadFile(path) == before);
            return error.kind();
        }
    }

    const QByteArray audio = "\xFF\xFB the audio";
    TemporaryFolder folder;
};

} // namespace ravo

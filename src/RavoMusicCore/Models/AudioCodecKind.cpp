/*
 * Holds one table row per codec, from which labels, quality ranks and the lossless flag are read,
 * and maps file extensions to codecs. The raw names in the table double as extensions, so only the
 * spellings that differ from them need code of their own.
 */
#include "RavoMusicCore/Models/AudioCodecKind.h"

namespace ravo {
namespace {

using enum AudioCodecKind;

constexpr AudioCodecRow codecs[] = {
    {flac, "flac", "FLAC", 100, true},
    {alac, "alac", "ALAC", 95, true},
    {wav, "wav", "WAV", 92, true},
    {aiff, "aiff", "AIFF", 90, true},
    {m4a, "m4a", "M4A", 55, false},
    {aac, "aac", "AAC", 52, false},
    {mp3, "mp3", "MP3", 45, false},
    {caf, "caf", "CAF", 85, true},
    {other, "other", "AUDIO", 20, false},
};

} // namespace

std::span<const AudioCodecRow> enumTable(AudioCodecKind) {
    return codecs;
}

QString displayLabel(AudioCodecKind codec) {
    return rowOf(codec).displayLabel;
}

AudioCodecKind codecFromFileExtension(const QString& extension, bool isAppleLossless) {
    const QString lower = extension.toLower();
    if (lower == u"wave")
        return wav;
    if (lower == u"aif" || lower == u"aifc")
        return aiff;
    // The extension alone cannot tell ALAC from AAC in an M4A container, so the caller's flag
    // decides.
    if (lower == u"m4a" && isAppleLossless)
        return alac;
    // "flac" matches its row directly; an extension without a row, or an empty one, gives other.
    return fromRawValue<AudioCodecKind>(lower).value_or(other);
}

const QStringList& supportedExtensions() {
    static const QStringList extensions{"flac", "alac", "m4a", "mp3", "wav", "wave", "aiff", "aif", "aac", "caf"};
    return extensions;
}

bool hasSupportedExtension(const FilePath& path) {
    return supportedExtensions().contains(path.extension().toLower());
}

} // namespace ravo

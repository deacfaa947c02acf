#pragma once

// Audio files made by an independent encoder, and tags put together byte by byte.

#include "support/core/TestFiles.h"

namespace ravo {

/// Two seconds of a 44.1 kHz stereo tone, encoded by ffmpeg as the extension and the space-separated options say.
FilePath encodeTone(const FilePath& path, const QString& options = {});
/// A red picture in the format of the extension.
FilePath encodePicture(const FilePath& path, int width = 16, int height = 16);

/// Runs a Python script that has mutagen's `id3` module at hand, with the arguments in `sys.argv`.
void runMutagen(const QString& script, const QStringList& arguments);
/// The frames of the file's ID3v2 tag as mutagen reads them, which is in the terms of ID3v2.4: one line a frame,
/// sorted, without the frame's encoding.
QStringList mutagenFrames(const FilePath& path);
/// The file's tags as ffprobe shows them, which for MP3 is those of the ID3v2 tag if there is one: "title=A", sorted.
QStringList ffprobeTags(const FilePath& path);
/// The frames that Debian's id3v2, a reader of ID3v2.3 and older, lists, as "TIT2 (Title/...): value".
QStringList id3v2Listing(const FilePath& path);

/// Adds to an MP3 file what a tagger of ID3v2.4 writes beyond ffmpeg: two artists, a date to the minute, an original
/// date, involved people and musicians, sort orders, a list in a user text, lyrics, a front and a back cover
/// described in Turkish and English, a rating.
void addVersion4Tags(const FilePath& path, const FilePath& frontCover, const FilePath& backCover);
/// What mutagen reads of those frames once they are ID3v2.3, which has no lists of values, no seconds, no month for
/// the original date and no musicians apart from the other people.
QStringList asVersion3Keeps(QStringList mutagenFrames);

/// An ID3v2.2 tag as an old music store wrote it, with `cover` as its PNG picture.
QByteArray version2Tag(const QByteArray& cover);

/// A literal with its NULs.
template <std::size_t size>
QByteArray bytes(const char (&literal)[size]) {
    return {literal, size - 1};
}

QByteArray bigEndian32(quint32 value);
QByteArray synchsafe32(quint32 value);

/// Version 2 has three-letter identifiers and no flags.
QByteArray id3Frame(int version, const char* id, const QByteArray& payload, char flags = 0);
QByteArray id3Tag(int version, const QByteArray& body, char flags = 0);

QByteArray flacBlock(int type, const QByteArray& body, bool isLast = false);
QByteArray vorbisCommentBody(const QByteArrayList& comments, const QByteArray& vendor = "test");
QByteArray flacPictureBody(int type, const QByteArray& mimeType, const QByteArray& image);

} // namespace ravo

#pragma once

#include "Platform/Base/Error.h"
#include "Platform/Base/FilePath.h"

#include <memory>

struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace ravo {

/// A file that FFmpeg could not open or decode as audio.
class AudioFileError : public Error {
public:
    using Error::Error;

    /// The error that one of FFmpeg's negative result codes stands for.
    static AudioFileError fromCode(int code);
};

struct PacketDeleter {
    void operator()(AVPacket* packet) const;
};
using PacketPointer = std::unique_ptr<AVPacket, PacketDeleter>;

/// An empty packet to read into.
PacketPointer makePacket();

/// A local audio file, opened with FFmpeg. One thread at a time may use it.
///
/// FFmpeg picks a demuxer by content, and some demuxers follow links to other files or hosts. So
/// only regular files are opened, only as one of the containers the player supports, and nothing
/// but audio is ever handed to a decoder.
class AudioContainer {
public:
    /// An MP4 track may come with a list of the stretches that are to be played.
    enum class EditList { applied, ignored };

    /// Reads the header, with its tags and pictures. Throws AudioFileError.
    explicit AudioContainer(const FilePath& path, EditList editList = EditList::applied);

    /// The audio stream with its parameters filled in, which may take decoding a few packets; they
    /// are kept and read again. Every other stream is discarded. Throws AudioFileError.
    AVStream& findAudioStream();

    AVFormatContext& format() const { return *m_format; }

private:
    struct Closer {
        void operator()(AVFormatContext* format) const;
    };

    std::unique_ptr<AVFormatContext, Closer> m_format;
};

} // namespace ravo

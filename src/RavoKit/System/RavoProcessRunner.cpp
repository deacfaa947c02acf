/*
 * Runs a child process and hands each chunk it writes to the collector of its stream, which keeps
 * raw bytes for the result and, if there is a listener, decodes text for it. Each stream has its
 * own collector, because half a character from one must not be joined to bytes of the other. A
 * non-zero exit code is returned, not thrown.
 */
#include "RavoKit/System/RavoProcessRunner.h"

#include "RavoKit/Localization/RavoText.h"

namespace ravo {
namespace {

constexpr qsizetype tailLimit = 32'768;
constexpr Seconds graceBeforeKill{2};

/// The number of bytes at the end that begin a character without finishing it.
qsizetype unfinishedCharacterSize(QByteArrayView bytes) {
    // A UTF-8 character has at most four bytes, so an unfinished one has at most three.
    for (qsizetype size = 1; size <= std::min<qsizetype>(3, bytes.size()); ++size) {
        // A byte starts with no 1 bits if it is ASCII, one if it continues a character, and two to
        // four if it begins one of that length. For a chunk ending in E2 82, the second step finds
        // E2 with 3, which is more than the 2 bytes present, so both are held back. With E2 82 AC
        // the third step finds 3 of 3 and holds back none.
        const int leadingOnes = std::countl_one(static_cast<unsigned char>(bytes[bytes.size() - size]));
        if (leadingOnes != 1)
            return leadingOnes > size && leadingOnes <= 4 ? size : 0;
    }
    return 0;
}

/// Collects one of the child's streams.
struct Collector {
    bool keepsAll = false;
    QByteArray kept;
    QByteArray unfinished;

    void keep(QByteArrayView chunk) {
        kept.append(chunk);
        // Trimming after each append bounds the memory by the limit plus one chunk.
        if (!keepsAll && kept.size() > tailLimit)
            kept = kept.last(tailLimit);
    }

    /// Holds back a character that is split between chunks until its end arrives.
    QString decode(QByteArrayView chunk) {
        const QByteArray bytes = unfinished.append(chunk);
        unfinished = bytes.last(unfinishedCharacterSize(bytes));
        // If the bytes cannot be decoded, the text of the whole chunk is left out, not just the
        // bad bytes. The kept bytes are unaffected.
        return decodeUtf8(bytes.chopped(unfinished.size())).value_or(QString());
    }
};

} // namespace

RavoProcessError RavoProcessError::binaryNotFound(const QString& name) {
    return {Kind::binaryNotFound,
        ravoFormat("Required executable '{}' was not found.", "Gerekli '{}' aracı bulunamadı.", name)};
}

RavoProcessError RavoProcessError::nonZeroExit(int code, const QString& standardError) {
    return {Kind::nonZeroExit,
        nonEmpty(standardError.trimmed()).value_or(formatText("Process exited with code {}.", code))};
}

RavoProcessError RavoProcessError::cancelled() {
    return {Kind::cancelled, ravoText("Operation cancelled.", "İşlem iptal edildi.")};
}

RavoProcessResult RavoProcessRunner::run(const ChildCommand& command, const RavoProcessOptions& options) {
    if (options.cancellation.stop_requested())
        throw RavoProcessError::cancelled();

    Collector output{.keepsAll = options.captureFullStdout};
    Collector error;
    const auto received = [&](ChildStream stream, QByteArrayView chunk) {
        Collector& collector = stream == ChildStream::Output ? output : error;
        collector.keep(chunk);
        if (!options.onOutput)
            return;
        if (const QString decoded = collector.decode(chunk); !decoded.isEmpty())
            options.onOutput(decoded);
    };
    const int exitCode = runChildProcess(command, received, options.cancellation, graceBeforeKill);

    // Asked again because the child may have been ended by the cancellation. A child that finished
    // by itself in the meantime loses its result too.
    if (options.cancellation.stop_requested())
        throw RavoProcessError::cancelled();
    return {exitCode, output.kept, error.kept};
}

} // namespace ravo

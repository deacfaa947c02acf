#include "RavoMusicCLI/RavoMusicCLI.h"

#include <cstdio>

namespace {

bool print(const QByteArray& bytes, std::FILE* stream) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto outcome = ravo::RavoMusicCLI::run(QByteArrayList(argv + std::min(argc, 1), argv + argc));
    print(outcome.standardError, stderr);
    // A script must not take output that never arrived for a success.
    return print(outcome.standardOutput, stdout) ? outcome.exitStatus : 1;
}

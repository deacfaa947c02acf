// Stands in for libFuzzer in ordinary builds: feeds a target its seeds, whole and cut short.

#include "Platform/Base/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    const std::vector<ravo::FilePath> seeds = ravo::listDirectory(argc == 2 ? argv[1] : "");
    for (const ravo::FilePath& seed : seeds) {
        const QByteArray bytes = ravo::readFile(seed);
        for (qsizetype size = bytes.size(); size >= 0; size -= 1 + bytes.size() / 200) {
            // A copy of exactly this size, so that the sanitizer sees a read past its end.
            const std::vector<std::uint8_t> input(bytes.begin(), bytes.begin() + size);
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
    }
    return seeds.empty() ? 1 : 0;
}

// One tree builds the same and gets the same verdict of every check wherever its clone lies.

#include "Platform/Base/Files.h"
#include "Platform/Base/Json.h"
#include "Platform/Base/Text.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

#include <QProcess>

#include <filesystem>

namespace ravo {
namespace {

using testing::HasSubstr;

/// The files that a configure of the project in that clone compiles and shares, named from the clone's root.
QStringList filesOfTheBuild(const FilePath& clone) {
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cmake.start("cmake",
        {"-S", clone.text(), "-B", (clone / "build").text(), "-G", "Ninja", "--log-level=WARNING",
            "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"});
    if (!cmake.waitForFinished(120'000) || cmake.exitCode() != 0)
        return {"cmake failed"};
    const QString prefix = clone.text() + '/';
    QStringList files;
    const Json commands = Json::parse(readFile(clone / "build/compile_commands.json")).value_or(Json());
    for (const Json& command : commands.elements())
        files.append(command["file"].text().value_or("").remove(0, prefix.size()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator((clone / "build/share").c_str()))
        files.append(QString::fromStdString(entry.path().string()).remove(0, prefix.size()));
    files.sort();
    return files;
}

TEST(CloneFolder, TheBuildFindsEverySourceAndResourceThoughTheFolderNameReadsAsAPatternOfNames) {
    // [1] would stand for the letter 1, and ? for any letter.
    const TemporaryFolder folder;
    const FilePath plain = folder / "ravomusic";
    const FilePath patterned = folder / "ravo [1] ?";
    for (const FilePath& clone : {plain, patterned}) {
        createDirectories(clone);
        for (const char* item : {"CMakeLists.txt", "cmake", "src", "tests", "bench", "resources", "packaging"})
            std::filesystem::copy(
                sourceFile(item).c_str(), (clone / item).c_str(), std::filesystem::copy_options::recursive);
    }
    const QStringList expected = filesOfTheBuild(plain);
    EXPECT_GT(expected.size(), 500);
    EXPECT_EQ(filesOfTheBuild(patterned), expected);
}

/// What scripts/tidy said of a tree: its exit code, each finding as file:line from the clone's root, and its errors.
struct TidyVerdict {
    int status = -1;
    QStringList findings;
    std::string errors;
};

/// A small project beside the real scripts/tidy and its settings, with the same finding in a header of src/, in one of
/// tests/ and in one that the build writes, which is no file of the clone's own.
class TidyTree {
public:
    explicit TidyTree(const FilePath& place) : m_place(place) {
        for (const char* file : {"scripts/common.sh", "scripts/tidy", ".clang-tidy", "CMakePresets.json"}) {
            createDirectories((m_root / file).parent());
            std::filesystem::copy_file(sourceFile(file).c_str(), (m_root / file).c_str());
        }
        write("packaging/packages.txt", "");
        write("CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.25)\n"
            "project(Finding LANGUAGES CXX)\n"
            "configure_file(Generated.h.in generated/Generated.h COPYONLY)\n"
            "add_executable(finding tests/Finding.cpp)\n"
            "target_include_directories(finding PRIVATE src ${CMAKE_BINARY_DIR}/generated)\n");
        write("Generated.h.in", withFinding("generated"));
        write("src/Library.h", withFinding("library"));
        write("tests/Fixture.h", withFinding("fixture"));
        write("tests/Finding.cpp",
            "#include \"Fixture.h\"\n#include \"Generated.h\"\n#include \"Library.h\"\n"
            "int main() { return static_cast<int>(library(1, 2) + fixture(1, 2) + generated(1, 2)); }\n");
    }

    TidyVerdict tidy(const QStringList& arguments = {}) const {
        QProcess tidy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("JOBS", "1");
        tidy.setProcessEnvironment(environment);
        tidy.start((m_root / "scripts/tidy").text(), arguments);
        TidyVerdict verdict;
        if (!tidy.waitForFinished(120'000))
            return verdict;
        verdict.status = tidy.exitCode();
        verdict.errors = tidy.readAllStandardError().toStdString();
        const QString prefix = m_root.text() + '/';
        for (const QString& line : QString::fromUtf8(tidy.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            verdict.findings.append((line.startsWith(prefix) ? line.mid(prefix.size()) : line).section(':', 0, 1));
        return verdict;
    }

private:
    /// A cast that widens a product after it was taken in int.
    static QByteArray withFinding(const char* function) {
        return formatText("#pragma once\n#include <cstddef>\ninline std::size_t {}(int seconds, int rate) {{\n"
                          "    return static_cast<std::size_t>(seconds * rate);\n}}\n",
            function)
            .toUtf8();
    }
    void write(const char* name, const QByteArray& content) const { m_folder.write(m_place / name, content); }

    TemporaryFolder m_folder;
    FilePath m_place;
    FilePath m_root = m_folder / m_place;
};

TEST(CloneFolder, TidyGivesTheTreeOneVerdictWhereverItLies) {
    // Under folders named as the project's own, and under one whose name a regular expression would read otherwise.
    for (const char* place : {"src/ravomusic", "build/tests/ravomusic", "elsewhere/ravo (c++) ü.1"}) {
        SCOPED_TRACE(place);
        const TidyTree tree(place);
        const TidyVerdict verdict = tree.tidy();
        EXPECT_EQ(verdict.status, 1) << verdict.errors;
        EXPECT_EQ(verdict.findings, (QStringList{"src/Library.h:4", "tests/Fixture.h:4"})) << verdict.errors;
    }
}

TEST(CloneFolder, TidyFailsWhereItsExpressionNamesNoFileOfTheBuild) {
    const TidyVerdict verdict = TidyTree("ravomusic").tidy({"/no-such-folder/"});
    EXPECT_EQ(verdict.status, 1);
    EXPECT_THAT(verdict.findings, testing::IsEmpty());
    EXPECT_THAT(verdict.errors, HasSubstr("clang-tidy checked no file: none of build/tidy matches /no-such-folder/\n"));
}

} // namespace
} // namespace ravo

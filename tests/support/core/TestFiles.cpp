/*
 * Gives tests throwaway folders, paths into the project and its build, output of installed tools,
 * and a temporary Turkish locale. The text conversions and the locale build on runTool, and both
 * keep their files in a TemporaryFolder. Failures surface as exceptions, except during a folder's
 * removal.
 */
#include "support/core/TestFiles.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/System/RavoBinaryLocator.h"
#include "RavoKit/System/RavoProcessRunner.h"

#include <clocale>
#include <filesystem>

namespace ravo {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X in place, so the pattern holds the real name afterwards.
    QByteArray pattern = (temporaryDirectory() / "ravo-test.XXXXXX").bytes();
    if (!::mkdtemp(pattern.data()))
        throw FileError("created", FilePath(pattern));
    m_path = resolvedPath(FilePath(pattern)).value();
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path.c_str(), ignored);
}

FilePath TemporaryFolder::write(const FilePath& name, QByteArrayView content) const {
    const FilePath file = m_path / name;
    createDirectories(file.parent());
    replaceFile(file, content, {.sync = false});
    return file;
}

FilePath TemporaryFolder::writeScript(const FilePath& name, const QByteArray& body) const {
    const FilePath file = write(name, "#!/bin/sh\n" + body + '\n');
    std::filesystem::permissions(file.c_str(), std::filesystem::perms::owner_all);
    return file;
}

FilePath sourceFile(const FilePath& relativePath) {
    return FilePath(RAVO_SOURCE_DIR) / relativePath;
}

FilePath builtProgram(const FilePath& name) {
    // From build/tests/unit this leads to build/bin/name, so it relies on the test program lying
    // one folder below the build's root.
    return executablePath().parent().parent() / "bin" / name;
}

QByteArray runTool(const QString& name, const QStringList& arguments) {
    const auto tool = RavoBinaryLocator::locate(name);
    if (!tool)
        throw RavoProcessError::binaryNotFound(name);
    const RavoProcessResult result = RavoProcessRunner::run({*tool, arguments}, {.captureFullStdout = true});
    if (result.exitCode != 0)
        throw RavoProcessError::nonZeroExit(result.exitCode, name + " failed: " + result.stderrString());
    return result.standardOutput;
}

QByteArray utf16(const QByteArray& utf8, const QString& byteOrder) {
    const TemporaryFolder folder;
    // Naming the byte order, as in UTF-16LE, keeps iconv from adding a mark of its own.
    return runTool("iconv", {"-f", "UTF-8", "-t", "UTF-16" + byteOrder, folder.write("text", utf8).text()});
}

QByteArray markedUtf16(const QByteArray& utf8, const QString& byteOrder) {
    return (byteOrder == "LE" ? "\xFF\xFE" : "\xFE\xFF") + utf16(utf8, byteOrder);
}

TurkishLocale::TurkishLocale() {
    runTool("localedef", {"-i", "tr_TR", "-f", "UTF-8", (m_folder / "tr_TR.UTF-8").text()});
    // LOCPATH must be set before setlocale, which looks there for the locale just compiled.
    qputenv("LOCPATH", m_folder.path().bytes());
    qputenv("LC_ALL", "tr_TR.UTF-8");
    if (!std::setlocale(LC_ALL, "") || *std::localeconv()->decimal_point != ',')
        throw Error("The Turkish locale did not load.");
}

TurkishLocale::~TurkishLocale() {
    // Runs before m_folder is removed, so the process leaves the locale while its files still
    // exist. It goes to C.UTF-8, not to whatever was set before.
    qunsetenv("LOCPATH");
    qputenv("LC_ALL", "C.UTF-8");
    std::setlocale(LC_ALL, "");
}

} // namespace ravo

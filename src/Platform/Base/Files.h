#pragma once

// Operations on paths. Links are followed unless one says otherwise. Any thread.

#include "Platform/Base/File.h"

#include <vector>

namespace ravo {

std::optional<FileStatus> fileStatus(const FilePath& path);
bool fileExists(const FilePath& path);
bool isRegularFile(const FilePath& path);
bool isDirectory(const FilePath& path);
bool isExecutableFile(const FilePath& path);
bool isSameFile(const FilePath& left, const FilePath& right);

/// Taken against the working directory, and standardized.
FilePath absolutePath(const FilePath& path);
/// Where the links in a path lead. None if there is nothing at the end.
std::optional<FilePath> resolvedPath(const FilePath& path);

/// Throws FileError.
QByteArray readFile(const FilePath& path);
/// None if the file cannot be read, for whatever reason.
std::optional<QByteArray> tryReadFile(const FilePath& path);
/// Also none if the content is not UTF-8.
std::optional<QString> tryReadUtf8File(const FilePath& path);

/// The paths of a folder's entries in byte order. Throws FileError.
std::vector<FilePath> listDirectory(const FilePath& folder);
/// Makes the folder with `mode`, and its missing parents with the usual one. Throws FileError.
void createDirectories(const FilePath& folder, unsigned mode = 0777);

/// Removes a file or the link itself. False if it could not.
bool removeFile(const FilePath& path);

enum class Overwrite { No, Yes };
/// Throws FileError, with EEXIST if the new name is taken and may not be overwritten.
void renameFile(const FilePath& from, const FilePath& to, Overwrite overwrite = Overwrite::No);

} // namespace ravo

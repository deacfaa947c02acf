#pragma once

#include "Platform/Base/FilePath.h"

#include <QStringList>

#include <functional>
#include <vector>

// What a file dialog asks for, and the function that asks it. Main thread only.

namespace ravo {

/// What a file dialog is to ask for.
struct FileRequest {
    enum class Kind { OpenFile, OpenFiles, OpenFolders, SaveFile };

    Kind kind = Kind::OpenFile;
    QString title = {};
    /// Without dots; empty allows every file. A name typed for saving gets the first.
    QStringList extensions = {};
    QString suggestedName = {};
    /// Replaces the accepting button's title.
    QString prompt = {};
};

using FileChooser = std::function<std::vector<FilePath>(const FileRequest&)>;

} // namespace ravo

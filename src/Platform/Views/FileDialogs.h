#pragma once

#include "Platform/Base/FilePath.h"

#include <QStringList>

#include <functional>
#include <vector>

// Asking the user for files. Main thread only.

namespace ravo {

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

/// Empty when cancelled. The dialog runs the event loop: look state up again afterwards.
std::vector<FilePath> chooseFiles(const FileRequest& request);

/// Puts a function in the dialog's place, and returns the one that was there.
FileChooser replaceFileChooser(FileChooser chooser);

} // namespace ravo

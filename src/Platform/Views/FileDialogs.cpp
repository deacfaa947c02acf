#include "Platform/Views/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <map>

namespace ravo {
namespace {

using Kind = FileRequest::Kind;

const std::map<Kind, QFileDialog::FileMode> fileModes{
    {Kind::OpenFile, QFileDialog::ExistingFile},
    {Kind::OpenFiles, QFileDialog::ExistingFiles},
    {Kind::OpenFolders, QFileDialog::Directory},
    {Kind::SaveFile, QFileDialog::AnyFile},
};

/// The style's symbols, for a desktop that has no dialog of its own and so may have no icons either.
class StyleIcons final : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override {
        return QApplication::style()->standardIcon(type == Computer ? QStyle::SP_ComputerIcon : QStyle::SP_DirIcon);
    }
    QIcon icon(const QFileInfo& file) const override { return file.isDir() ? m_folder : m_file; }

private:
    // Made beforehand, because the dialog asks from a thread of its own.
    QIcon m_folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    QIcon m_file = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
};

void configure(QFileDialog& dialog, const FileRequest& request) {
    dialog.setFileMode(fileModes.at(request.kind));
    dialog.setOption(QFileDialog::ShowDirsOnly, request.kind == Kind::OpenFolders);
    dialog.setAcceptMode(request.kind == Kind::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!request.extensions.isEmpty())
        dialog.setNameFilter("*." + request.extensions.join(" *."));
    if (request.kind == Kind::SaveFile)
        dialog.setDefaultSuffix(request.extensions.value(0));
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    dialog.selectFile(request.suggestedName);
}

/// Qt's own dialog starts with room for neither the names nor the dates. A desktop's dialog has none of these parts.
void shareWidth(QFileDialog& dialog) {
    if (auto* splitter = dialog.findChild<QSplitter*>())
        splitter->setSizes({150, dialog.width() - 150});
    if (const auto* list = dialog.findChild<QTreeView*>()) {
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

std::vector<FilePath> runDialog(const FileRequest& request) {
    static QString lastFolder = QDir::homePath();
    StyleIcons icons;
    // Its parent may be deleted while it runs.
    const QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow(), request.title, lastFolder);
    dialog->setIconProvider(&icons);
    dialog->resize(820, 520);
    configure(*dialog, request);
    shareWidth(*dialog);
    std::vector<FilePath> chosen;
    if (dialog->exec() == QDialog::Accepted) {
        lastFolder = dialog->directory().path();
        for (const QString& path : dialog->selectedFiles())
            chosen.emplace_back(path);
    }
    delete dialog.data();
    return chosen;
}

FileChooser& currentChooser() {
    static FileChooser chooser = runDialog;
    return chooser;
}

} // namespace

std::vector<FilePath> chooseFiles(const FileRequest& request) {
    return currentChooser()(request);
}

FileChooser replaceFileChooser(FileChooser chooser) {
    return std::exchange(currentChooser(), std::move(chooser));
}

} // namespace ravo

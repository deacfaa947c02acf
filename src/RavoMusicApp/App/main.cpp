#include "Platform/Base/Allocator.h"
#include "Platform/Base/Files.h"
#include "Platform/Desktop/QuitSignals.h"
#include "Platform/Desktop/SingleInstance.h"
#include "RavoKit/Design/RavoProductPalette.h"
#include "RavoMusicApp/App/RavoMusicAppDelegate.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

namespace ravo {
namespace {

constexpr auto identifier = "com.quenlo.ravomusic";

/// Any scheme followed by "//": "sftp://host/a.flac" names a file elsewhere, never the folder "sftp:" here.
bool isUrl(const QByteArray& argument) {
    static const QRegularExpression schemeAndAuthority("^[A-Za-z][A-Za-z0-9+.-]*://");
    return argument.toLower().startsWith("ravomusic:") || FilePath::fromUrl(argument)
        || schemeAndAuthority.match(QString::fromLatin1(argument)).hasMatch();
}

/// An open command names its file from the folder it was given in, and the player that takes it over may be in
/// another: a relative path becomes absolute here.
QByteArray withAbsoluteOpenPath(const QByteArray& url) {
    const auto command = MusicURLCommand::parse(QString::fromLatin1(url));
    if (!command || command->kind != MusicURLCommand::Kind::open || command->path.isAbsolute()
        || command->path.isWithin("~"))
        return url;
    return "ravomusic://open?path=" + absolutePath(command->path).bytes().toPercentEncoding("/");
}

/// Paths become file URLs, which keep their bytes and mean the same to a process in another folder. A URL is
/// passed on as it came, escapes and all, since it is decoded once, where it is read: a launcher has escaped it
/// already, and a name with "%41" in it is not the same as one with "A".
QStringList urlsFrom(std::span<char*> arguments) {
    QStringList urls;
    for (const QByteArray argument : arguments) {
        const QByteArray url = isUrl(argument) ? withAbsoluteOpenPath(withUnsafeBytesEscaped(argument))
                                               : absolutePath(FilePath(argument)).url();
        urls.append(QString::fromLatin1(url));
    }
    return urls;
}

/// Taskbars and window switchers take the size nearest to their own from the window, and some take none larger.
QIcon applicationIcon() {
    const QPixmap largest((Bundle::main().resourceDirectory() / "com.quenlo.ravomusic.png").text());
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(largest.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon.addPixmap(largest);
    return icon;
}

int runPlayer(SingleInstance& instance, const QStringList& urls) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(identifier);
    QApplication::setWindowIcon(applicationIcon());
    ravoInstallTheme(RavoProductPalette::deepEmerald);

    RavoMusicAppDelegate delegate;
    instance.onLaunch = [&delegate](const QStringList& later) {
        later.isEmpty() ? delegate.bringUpStudio() : delegate.open(later);
    };
    delegate.open(urls);
    const int status = QApplication::exec();
    instance.onLaunch = nullptr;
    return status;
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    using namespace ravo;
    tuneAllocator();
    const QuitSignals quitSignals;
    const QStringList urls = urlsFrom({argv + 1, argv + argc});

    // Wayland lets a window neither place itself nor stay on top, and the mini bar needs both.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    else if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    const auto signalListener = quitSignals.listen(RavoMusicAppDelegate::quit);

    SingleInstance instance(identifier, MusicLibraryStore::defaultDirectory());
    switch (instance.claimOrHandOver(urls)) {
    case SingleInstance::Outcome::HandedOver:
        return 0;
    case SingleInstance::Outcome::Unreachable:
        std::fputs("RavoMusic is already running, but cannot be reached on this session's bus.\n", stderr);
        return 1;
    case SingleInstance::Outcome::Claimed:
        break;
    }
    const int status = runPlayer(instance, urls);
    WorkQueue::shared().drain();
    return status;
}

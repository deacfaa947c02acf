// Shows the suite's components page by page.
// Usage: gallery [--save FOLDER] [--smallest] [PAGE...]; with --save it writes each page as a PNG, in English and in
// Turkish; with --smallest the window has its smallest size.

#include "RavoKit/Design/RavoBrandMark.h"
#include "RavoKit/Design/RavoGroundBackground.h"
#include "RavoKit/Design/RavoLanguagePicker.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoKit/Design/RavoVersionBadge.h"
#include "gallery/Gallery.h"
#include "support/views/ViewDriver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr RavoProductPalette palette = RavoProductPalette::deepEmerald;
// Set by noteFailures or by a picture that cannot be written, and turned into the exit code at the
// end of a saving run.
bool hasFailed = false;
bool isSmallest = false;

// Runs for each message that goes through Qt's logging. A view warning or a critical message makes
// a saving run end with 1, but does not stop it. The text filter below affects only what is
// printed, not what counts as a failure.
void noteFailures(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    hasFailed |= isViewWarning(context) || type == QtCriticalMsg;
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

View header() {
    const View title =
        row({}, label("Gallery").font(16, Weight::Bold), RavoVersionBadge(RavoAppVersion::current(), false));
    const View bar = row({.spacing = 10}, RavoBrandMark{24, RavoBrandMarkStyle::app(RavoAppIdentity::ravoMusic)}.view(),
        title, spacer(), RavoLanguageMenuButton({RavoLanguage::current, RavoLanguage::setCurrent}));
    return ravoUnifiedHeaderBar(bar, 52, 18, 8, clearColor);
}

View sidebar(Observable<QString>& shown) {
    const auto rows = viewsOf(GalleryPage::names(), [&](const QString& name) {
        // The name is copied because the parameter is gone once the row is built, while the
        // observable lives as long as the window's content.
        const Live<bool> isShown = [&shown, name] { return shown() == name; };
        return button(label(name).lines(1), [&shown, name] { shown.set(name); })
            .font(either(isShown, Font(12.5, Weight::Semibold), Font(12.5)))
            .color(either(isShown, white(), textSecondary))
            .fillWidth()
            .padding(9, 6.5)
            .background(either(isShown, faded(accentColor(palette), 0.22), clearColor), 8)
            .border(either(isShown, faded(accentColor(palette), 0.55), clearColor));
    });
    return scroll(column({.spacing = 4}, rows).padding(12)).background(black(0.18)).width(200);
}

std::unique_ptr<Surface> galleryWindow(const QString& firstPage) {
    const auto shown = std::make_shared<Observable<QString>>(firstPage);
    // A page is built when its name is shown, so the name has to be a registered one; run() checks
    // those from the command line first.
    const View page = switchOn(
        [shown] { return shown->get(); }, [](const QString& name) { return GalleryPage::all().at(name)->build(); });
    const View content = column({.spacing = 0}, header(), divider(borderSubtle),
        row({.spacing = 0}, sidebar(*shown), verticalDivider(borderSubtle), page.fill()));
    // The sidebar's handlers hold the observable by reference, so the window's content has to keep
    // it.
    auto window =
        std::make_unique<RavoUnifiedTitlebarWindow>(layers(RavoGroundBackground(palette), content).keep(shown));
    window->setMinimumSize(880, 520);
    window->resize(isSmallest ? window->minimumSize() : QSize(1240, 790));
    return window;
}

void save(const GalleryPage& page, const QDir& folder) {
    // Each language gets a window of its own, made after the language is set, so text chosen while
    // the views are built is in that language too.
    for (const RavoLanguage language : {RavoLanguage::en, RavoLanguage::tr}) {
        RavoLanguage::setCurrent(language);
        const auto window = galleryWindow(page.name);
        showWindow(*window);
        if (page.prepareForSaving)
            page.prepareForSaving(*window);
        QImage image = screenshot(*window);
        // An open popup is a window of its own, so its picture is painted over the screenshot,
        // with its global position mapped to the window's coordinates.
        if (QWidget* popup = QApplication::activePopupWidget())
            QPainter(&image).drawPixmap(window->mapFromGlobal(popup->pos()), popup->grab());
        // The language at the end keeps a page's two pictures apart; a page named "Two Words"
        // would give a file starting with two-words-.
        const QString name = page.name.toLower().replace(u' ', u'-') + u'-' + language.rawValue() + ".png";
        hasFailed |= !folder.mkpath(".") || !image.save(folder.filePath(name));
    }
}

int run() {
    QCommandLineParser parser;
    parser.addOption({"save", "Write the pages as PNG files into the folder.", "folder"});
    parser.addOption({"smallest", "Show the window at its smallest size."});
    parser.process(*qApp);
    isSmallest = parser.isSet("smallest");
    QStringList names = parser.positionalArguments();
    if (names.isEmpty())
        names = GalleryPage::names();
    // All names are checked before the first window is made, so a wrong one late in the list
    // leaves no partial set of pictures.
    for (const QString& name : names) {
        if (!GalleryPage::all().contains(name)) {
            qCritical() << "No page is named" << name;
            return 1;
        }
    }

    ravoInstallTheme(palette);
    // Without --save only the first name decides what is shown; the other pages are reached
    // through the sidebar.
    if (!parser.isSet("save")) {
        const auto window = galleryWindow(names.front());
        window->show();
        return QApplication::exec();
    }
    for (const QString& name : names)
        save(*GalleryPage::all().at(name), parser.value("save"));
    return hasFailed ? 1 : 0;
}

} // namespace
} // namespace ravo

int main(int argc, char** argv) {
    // What the pages store, such as the language, stays out of the user's folders.
    const ravo::TemporaryFolder folder;
    // Set before the application is made, so that nothing looks up the user's own paths first.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, (folder / name).bytes());
    // Installed ahead of the application, so messages from its start are counted too.
    qInstallMessageHandler(ravo::noteFailures);
    const QApplication application(argc, argv);
    return ravo::run();
}

#include "RavoKit/UI/Version/RuntimeLogsCard.h"

#include "Platform/Base/Files.h"
#include "Platform/Views/Clipboard.h"
#include "RavoKit/Design/RavoDesign.h"

#include <tuple>

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr std::size_t shownEntryLimit = 120;
constexpr std::size_t copiedEntryLimit = 250;
constexpr LocalizedText logsTitle = text("Rotating Runtime Logs", "Uygulama Çalışma Logları");

struct LevelLook {
    LocalizedText filterTitle;
    QColor color;
};

const LevelLook& lookOf(RavoLogLevel level) {
    static constexpr LevelLook looks[] = {{text("All", "Tümü"), textMuted}, {text("INFO+", "INFO+"), success},
        {text("WARN+", "WARN+"), warning}, {text("ERROR", "ERROR"), danger}};
    return looks[static_cast<std::size_t>(level)];
}

/// What a log file was like, none where there is none: a new entry, a rotation or a clear changes it.
using LogStamp = std::optional<std::tuple<std::int64_t, Date, Date, FileIdentity>>;

LogStamp stampOf(const FilePath& file) {
    const std::optional<FileStatus> status = fileStatus(file);
    return status ? LogStamp(std::tuple(status->size, status->modifiedAt, status->changedAt, status->identity))
                  : std::nullopt;
}

struct RavoVersionLogsViewState {
    explicit RavoVersionLogsViewState(RavoAppLogger& source) : logger(source) {}

    void reload() {
        // Taken before the read, so that an entry written meanwhile is read at the next chance.
        readStamp = stampOf(logger.currentLogFileURL());
        entries.set(logger.recentEntries(shownEntryLimit, selectedMinLevel()));
    }

    /// As the card shows: the log is read anew, unless its file is as it was when it was last read, as it is when the
    /// card shows just after it was built with its entries. Reading it splits the whole file on the main thread.
    void reloadIfChanged() {
        if (stampOf(logger.currentLogFileURL()) != readStamp)
            reload();
    }

    void filter(RavoLogLevel level) {
        selectedMinLevel.set(level);
        reload();
    }

    void copy() {
        copyToClipboard(logger.exportPlainText(copiedEntryLimit, selectedMinLevel()));
        copiedToast.set(true);
    }

    void clear() {
        logger.clear();
        reload();
    }

    RavoAppLogger& logger;
    Observable<RavoLogLevel> selectedMinLevel = RavoLogLevel::debug;
    Observable<std::vector<RavoLogEntry>> entries;
    Observable<bool> copiedToast;
    LogStamp readStamp;
};

QString timeOfDay(const QString& timestamp) {
    return timestamp.mid(timestamp.indexOf(u'T') + 1, 8);
}

View entryRow(const RavoLogEntry& entry, const QColor& accent) {
    return row({.align = Align::Top},
        label(timeOfDay(entry.timestamp)).font(Font::mono(10)).color(textMuted).width(66, Align::Leading),
        label(logLevelLabel(entry.level))
            .font(Font::mono(9.5, Weight::Bold))
            .color(lookOf(entry.level).color)
            .width(42, Align::Leading),
        label(u'[' + entry.category + u']').font(Font::mono(10)).color(faded(accent, 0.9)).width(82, Align::Leading),
        selectableLabel(entry.message).font(11).color(textPrimary).fillWidth())
        .padding(6, 3)
        .background(faded(surface1, 0.65), 6)
        .accessibleRole(QAccessible::ListItem)
        .focusable()
        .id("logEntry");
}

View toolbar(RavoVersionLogsViewState& state) {
    const TwoWay<RavoLogLevel> level(state.selectedMinLevel, [&](RavoLogLevel chosen) { state.filter(chosen); });
    const auto levelTitle = [](RavoLogLevel option) { return lookOf(option).filterTitle(); };
    const auto copyTitle = [&] {
        return state.copiedToast() ? ravoText("Copied", "Kopyalandı") : ravoText("Copy", "Kopyala");
    };
    return row({}, label(logsTitle, "doc.text.magnifyingglass").font(Fonts::headline), spacer(),
        segmentedPicker(optionsOf(level, allCases<RavoLogLevel>(), levelTitle)).width(230).id("logLevel"),
        iconButton(
            "arrow.clockwise", [&] { state.reload(); }, RavoGlassButtonStyle())
            .font(Fonts::caption)
            .tooltip(text("Refresh logs", "Logları yenile"))
            .id("refreshLog"),
        glassButton(copyTitle, "doc.on.doc", [&] { state.copy(); }).font(Fonts::caption).id("copyLog"),
        glassButton(text("Folder", "Klasör"), "folder", [&] { state.logger.revealInFinder(); })
            .font(Fonts::caption)
            .id("revealLog"),
        glassButton(text("Clear", "Temizle"), "trash", [&] { state.clear(); }).font(Fonts::caption).id("clearLog"));
}

View emptyText() {
    return label(text("No runtime log entries match the filter yet.", "Filtreye uyan çalışma logu henüz yok."))
        .font(Fonts::caption)
        .color(textSecondary)
        // Inset as an entry's text is, inside the ring that shows as it takes the focus.
        .padding(6, 8);
}

} // namespace

View runtimeLogsCard(RavoAppLogger& logger, const QColor& accent) {
    const auto state = std::make_shared<RavoVersionLogsViewState>(logger);
    // Built with its entries, so that a reader is not told of an empty log and then of each entry as the card shows;
    // each time it shows it reads what the log has had since.
    state->reload();
    // A reader walks the entries with the arrows, and Tab passes the log in one step. An empty log is a stop too, where
    // a reader hears that it is empty, as after Clear or a filter that leaves nothing.
    const View list =
        column({.spacing = 4}, emptyText().focusable().visible([state] { return state->entries().empty(); }),
            forEach([state] { return state->entries(); },
                [accent](const RavoLogEntry& entry) { return entryRow(entry, accent); }))
            .accessibleRole(QAccessible::List)
            .accessibleName(logsTitle)
            .oneTabStop();
    return RavoGlassCard(16, 14, column({.spacing = 12}, toolbar(*state), list))
        .onAppear([state] { state->reloadIfChanged(); })
        .keep(state);
}

} // namespace ravo

/*
 * Adds a page with three lazy views side by side, each with 100,000 entries: painted rows, painted
 * tiles and cards made of real views. Rows and tiles are drawn straight into a cell, while each
 * card is a small tree of views. The rows share a State with the selection and the favorites,
 * which clicks change and painting reads. After the page is shown, a right click opens the menu of
 * one row.
 */
#include "gallery/Gallery.h"
#include "support/views/ViewDriver.h"

#include <set>

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr int count = 100'000;

struct State {
    Observable<int> selected = 2;
    Observable<std::set<int>> favorites = std::set{1, 4};
};

QColor accent() {
    return accentColor(RavoProductPalette::deepEmerald);
}

void drawCover(QPainter& painter, const QRectF& rect, double radius) {
    const QBrush fill = linearGradient({rgb(26, 111, 96), rgb(14, 59, 59), rgb(8, 29, 34)}, Toward::BottomTrailing);
    drawBox(painter, rect, {.fill = fill, .radius = radius, .border = borderSubtle});
    drawSymbol(painter, rect, "music.note", {rect.width() * 0.36, Weight::Semibold}, faded(accent(), 0.8));
}

// Paints from State each time: the selection goes underneath, then number, cover, two lines of
// text and the heart.
void paintRow(Cell& cell, State& state) {
    if (state.selected() == cell.index)
        drawBox(cell.painter, cell.rect, {.fill = faded(accent(), 0.2), .radius = 9, .border = faded(accent(), 0.6)});
    // Four parts with gaps of 10, where the titles take the width that is left. In a row 48 high,
    // the margins of 6 leave 36, so the cover of width 36 is square.
    const auto [number, cover, titles, heart] = splitRow(cell.rect.adjusted(10, 6, -10, -6), 10, 28, 36, unbounded, 28);
    drawText(cell.painter, number, QString::number(cell.index + 1), Font::mono(11.5), textMuted, Align::Center);
    drawCover(cell.painter, cover, 6);
    drawText(cell.painter, titles.translated(0, -8), "So What", {13, Weight::Medium}, textPrimary);
    drawText(cell.painter, titles.translated(0, 9), "Sextet & Strings", 11.5, textSecondary);

    const bool isFavorite = state.favorites().contains(cell.index);
    // The index is copied because the click comes after this cell is gone. State is held by
    // reference, and the paint function of the list keeps it alive.
    const auto flip = [&state, index = cell.index] {
        // erase returns how many it removed, so 0 means that the row was no favorite and is added.
        // From {1, 4}, a click on 4 leaves {1}, and a click on 7 gives {1, 4, 7}.
        if (!state.favorites.edit().erase(index))
            state.favorites.edit().insert(index);
    };
    // The result of adding the hit area picks the brighter tone for an empty heart; a favorite is
    // drawn in the danger colour either way.
    const QColor idle = cell.addHitArea({"favorite", heart, flip}) ? textPrimary : textMuted;
    drawSymbol(cell.painter, heart, isFavorite ? "heart.fill" : "heart", 12, isFavorite ? danger : idle);
}

// The same menu for each row, with a shortcut, a checked entry, a submenu and a disabled entry to
// show all these forms.
Menu rowMenu(int) {
    return {{.title = ravoText("Play Now", "Şimdi Oynat"), .shortcut = Qt::CTRL | Qt::Key_P},
        {.title = "R&B <b>x</b>", .isChecked = true}, MenuItem::separator(),
        {.title = ravoText("Add to Playlist", "Listeye Ekle"), .submenu = {{"Late Night"}}},
        {.title = ravoText("Remove from Queue", "Kuyruktan Çıkar"), .isEnabled = false}};
}

void paintTile(Cell& cell) {
    drawBox(cell.painter, cell.rect, {.fill = cell.isHovered() ? surface2 : surface1, .radius = 12});
    // The grid makes a cell 24 higher than wide, which keeps the cover square: a cell of 120 by
    // 144 leaves 104 by 104, ending at 112, and the title starts at 114.
    drawCover(cell.painter, cell.rect.adjusted(8, 8, -8, -32), 8);
    const QRectF title(cell.rect.x() + 8, cell.rect.bottom() - 30, cell.rect.width() - 16, 28);
    drawText(cell.painter, title, formatText("Album {}", cell.index + 1), {12, Weight::Semibold}, textPrimary);
}

View card(int index) {
    // The text is repeated one to four times, so the cards differ in height and the column cannot
    // rely on its estimate: index 0 has it once, index 3 four times, index 4 once again.
    const View summary = label(QString("Rows of views may differ in height. ").repeated(index % 4 + 1));
    return RavoGlassCard(12, 12,
        column({.spacing = 6}, label(formatText("Group {}", index + 1), "doc.on.doc.fill").font(Fonts::headline),
            summary.font(11).color(textSecondary), glassButton(text("Keep Best", "En İyisini Tut"), "trash", [] {}))
            .fillWidth());
}

View lists() {
    // The paint and click functions each hold a share of State, so it lives as long as the list
    // does.
    const auto state = std::make_shared<State>();
    const View list = lazyList({.rowHeight = 48, .spacing = 2, .padding = {12, 8}},
        {.count = count,
            .paint = [state](Cell& cell) { paintRow(cell, *state); },
            .onClick = [state](int index, Qt::KeyboardModifiers) { state->selected.set(index); },
            .menu = rowMenu});
    const View tiles =
        lazyGrid({.minCellWidth = 120, .cellHeight = [](int width) { return width + 24; }, .padding = 12},
            {.count = count, .paint = paintTile});
    const View cards = lazyColumn({.estimatedRowHeight = 110, .padding = 12}, [] { return LazyRows{count, card}; });
    return row(
        {.spacing = 0}, list.id("rows"), verticalDivider(borderSubtle), tiles, verticalDivider(borderSubtle), cards);
}

// The id "rows" must match the one given to the list. Index 5 is the sixth row, and the page is
// saved after the click on it.
const GalleryPage page("Lists", lists, [](QWidget& window) { rightClick(cellSpot(findCells(window, "rows"), 5)); });

} // namespace
} // namespace ravo

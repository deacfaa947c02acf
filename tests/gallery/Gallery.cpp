/*
 * Keeps the register of gallery pages and builds the titled card that they use for sections. Each
 * page enters itself by name while it is constructed.
 */
#include "gallery/Gallery.h"

namespace ravo {

GalleryPage::GalleryPage(QString pageName, ViewBuilder builder, std::function<void(QWidget&)> prepare)
    : name(std::move(pageName)), build(std::move(builder)), prepareForSaving(std::move(prepare)) {
    // Uses the member, as pageName has been moved from. Only the address is stored, so a page must
    // live as long as the register is used; a second page of the same name replaces the first.
    all()[name] = this;
}

std::map<QString, const GalleryPage*>& GalleryPage::all() {
    // Made on first use, so it exists for page constants in other files whatever order they are
    // initialised in.
    static std::map<QString, const GalleryPage*> pages;
    return pages;
}

QStringList GalleryPage::names() {
    QStringList names;
    for (const auto& [name, page] : all())
        names << name;
    return names;
}

View gallerySection(const QString& title, View content) {
    const View heading =
        label(title.toUpper()).font(Font(10, Weight::Bold).tracked(0.8)).color(RavoGlassTokens::textMuted);
    return RavoGlassCard(16, 14, column({.spacing = 12}, heading, std::move(content)).fillWidth());
}

} // namespace ravo

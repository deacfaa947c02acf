#pragma once

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {

/// A constant of this type, in any file of this folder, adds a page to the gallery.
struct GalleryPage {
    /// `prepare` runs once the page is on screen and before it is saved: to click, or to wait for something.
    GalleryPage(QString pageName, ViewBuilder builder, std::function<void(QWidget& window)> prepare = {});

    /// By name.
    static std::map<QString, const GalleryPage*>& all();
    /// In order.
    static QStringList names();

    QString name;
    ViewBuilder build;
    std::function<void(QWidget& window)> prepareForSaving;
};

/// A titled card.
View gallerySection(const QString& title, View content);

} // namespace ravo

#pragma once

#include "Platform/Base/Task.h"
#include "Platform/Views/View.h"

#include <map>
#include <tuple>

// Covers from the shared artwork cache, or a placeholder until there is one. Main thread only.

namespace ravo {

/// Fetches the covers that one view paints, which is painted again when one arrives.
class ArtworkLoader {
public:
    /// Null while it is being loaded, and if there is none.
    QImage resolvedImage(const std::optional<QString>& key, double size, QSize pixels);
    void draw(QPainter& painter, const QRectF& square, const std::optional<QString>& key, double cornerRadius);

private:
    struct Load {
        Task task;
        /// Already scaled to fill its pixels, so that painting it costs a frame little.
        QImage image;
        bool isWanted = true;
    };

    void dropUnwantedLoads();

    /// By key and the pixels that the cover fills. Finished ones stay while they are in sight, as the cache may not
    /// hold them all.
    std::map<std::tuple<QString, int, int>, Load> m_loads;
    bool m_hasNewArrival = false;
    ChangeSource m_arrivals;
};

View trackArtworkView(Live<std::optional<QString>> artworkCacheKey, int size, double cornerRadius);

} // namespace ravo

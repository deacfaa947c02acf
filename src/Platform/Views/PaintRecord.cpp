/*
 * Lets painting code run on a device that makes no pixels, and collects the texts reported on the
 * way. QPainter gets a working engine that discards what it is given, and takes its measurements
 * from `metric`. `note` finds the record through the painter's own device, so painting code needs
 * no pointer to it, and on another kind of device the call does nothing.
 */
#include "Platform/Views/PaintRecord.h"

#include <QPaintEngine>
#include <QPainter>

namespace ravo {
namespace {

/// Accepts every drawing and does nothing with it.
class NoPaintEngine final : public QPaintEngine {
public:
    // QPainter emulates what an engine lacks; claiming every feature spares that work.
    NoPaintEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
};

} // namespace

PaintRecord::PaintRecord(QSize size, double devicePixelRatio)
    : m_size(size), m_devicePixelRatio(devicePixelRatio), m_engine(std::make_unique<NoPaintEngine>()) {}

// Defined here because the header only knows QPaintEngine as an incomplete type, which
// `unique_ptr` cannot delete.
PaintRecord::~PaintRecord() = default;

// The rect is kept as the painter's transform places it: after a move by (10, 20), one at (0, 0)
// is noted at (10, 20).
void PaintRecord::note(const QPainter& painter, const QRectF& rect, const QString& text) {
    if (auto* record = dynamic_cast<PaintRecord*>(painter.device()); record && !text.isEmpty())
        record->m_texts.push_back({painter.transform().mapRect(rect), text});
}

QPaintEngine* PaintRecord::paintEngine() const {
    return m_engine.get();
}

int PaintRecord::metric(PaintDeviceMetric metric) const {
    constexpr int dotsPerInch = 96;
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // An inch is 254 tenths of a millimetre: 960 pixels give 960 * 254 / 960 = 254 mm.
        // Dividing first would lose the fraction.
        return m_size.width() * 254 / (10 * dotsPerInch);
    case PdmHeightMM:
        return m_size.height() * 254 / (10 * dotsPerInch);
    case PdmDevicePixelRatio:
        return qRound(m_devicePixelRatio);
    case PdmDevicePixelRatioScaled:
        // Fixed point keeps the fraction: 1.5 becomes 98304, while the plain ratio above rounds it
        // to 2.
        return qRound(m_devicePixelRatio * devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    default:
        return dotsPerInch;
    }
}

} // namespace ravo

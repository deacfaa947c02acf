#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

// A painting that shows nothing and keeps what it says. Main thread only.

namespace ravo {

/// A line of text as it was painted, whole, in the device's coordinates.
struct PaintedText {
    QRectF rect;
    QString text;
};

/// A device that draws nothing. `drawText` notes on it each text it is given, before shortening it to fit, so that
/// what a painted cell says to a screen reader is what it shows.
class PaintRecord final : public QPaintDevice {
public:
    /// As large as a widget and at its scale, so that text is measured as it is on screen.
    PaintRecord(QSize size, double devicePixelRatio);
    ~PaintRecord() override;

    /// Notes the text when the painter paints on a record.
    static void note(const QPainter& painter, const QRectF& rect, const QString& text);

    const std::vector<PaintedText>& texts() const { return m_texts; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    double m_devicePixelRatio;
    std::unique_ptr<QPaintEngine> m_engine;
    std::vector<PaintedText> m_texts;
};

} // namespace ravo

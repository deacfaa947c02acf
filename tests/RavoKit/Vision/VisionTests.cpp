/*
 * Tries text recognition, shift measurement and feature prints on pictures made on the spot, a
 * page drawn by the convert tool and discs scattered from a seed. The same seed gives the same
 * discs, so crops of one scene have a relation that is known beforehand.
 */
#include "RavoKit/Vision/RavoVisionServices.h"
#include "support/core/Testing.h"

#include <random>

namespace ravo {
namespace {

using namespace RavoVisionServices;

QImage scatteredDiscs(unsigned seed) {
    std::mt19937 random(seed);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    for (int disc = 0; disc < 120; ++disc) {
        painter.setBrush(QColor::fromRgb(QRgb(random())));
        // Braces make the two calls run from left to right; in parentheses their order would be
        // open, and x and y could trade places between compilers.
        const QPoint centre{int(random() % 400), int(random() % 400)};
        painter.drawEllipse(centre, 25, 25);
    }
    return image;
}

TEST(RavoVisionServices, ReadsLinesInOrderAndPlace) {
    const QImage page = QImage::fromData(runTool("convert",
        {"-size", "800x400", "xc:white", "-font", "DejaVu-Sans", "-pointsize", "40", "-annotate", "+40+80",
            "Hello music lovers", "-annotate", "+400+340", "Şarkı çalıyor", "png:-"}));
    for (const bool accurate : {true, false}) {
        const RavoOCRResult result = recognizeText(page, {"ja-JP", "tr-TR"}, accurate);
        ASSERT_EQ(result.fullText(), "Hello music lovers\nŞarkı çalıyor");
        // Boxes are fractions of the page with y counted from the bottom: text drawn 80 pixels
        // down a page of 400 sits at (400 - 80) / 400 = 0.8.
        EXPECT_NEAR(result.lines[0].boundingBox.y(), 0.8, 0.03);
        EXPECT_NEAR(result.lines[1].boundingBox.x(), 0.5, 0.03);
        EXPECT_GT(result.lines[0].confidence, 0.5);
    }
    // The crop lies between the two lines. Finding no text is an empty result, whereas a null
    // image is an error.
    EXPECT_TRUE(recognizeText(page.copy(0, 150, 300, 100), {}, true).lines.empty());
    EXPECT_THROW(recognizeText(QImage(), {}, true), ImagingError);
}

TEST(RavoVisionServices, MeasuresAShiftWithItsSign) {
    const QImage scene = scatteredDiscs(1);
    const QImage before = scene.copy(50, 50, 225, 201);
    // Cropping 7 pixels further left moves the content right by 7, and cropping 30 further down
    // moves it up by 30, which counts as positive.
    const QImage movedRightAndUp = scene.copy(43, 80, 225, 201);
    EXPECT_EQ(translationalOffset(before, movedRightAndUp), QPointF(7, 30));
    EXPECT_EQ(translationalOffset(movedRightAndUp, before), QPointF(-7, -30));
    EXPECT_EQ(translationalOffset(before, before), QPointF());
    EXPECT_THROW(translationalOffset(before, scene), ImagingError);
}

TEST(RavoVisionServices, ANearCopyIsCloserThanAnotherImage) {
    const ImageFeaturePrint original = featurePrint(scatteredDiscs(1));
    const QImage nearCopy = scatteredDiscs(1).copy(2, 2, 396, 396).scaled(150, 150);
    EXPECT_LT(3 * original.distanceTo(featurePrint(nearCopy)), original.distanceTo(featurePrint(scatteredDiscs(2))));
}

} // namespace
} // namespace ravo

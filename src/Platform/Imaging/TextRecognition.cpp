/*
 * Turns an image into lines of text with Tesseract. The image becomes gray bytes, the language
 * tags become one joined model name, and an iterator walks the recognized lines. Each call loads
 * an engine of its own, so calls share no engine state but pay for the loading every time.
 */
#include "Platform/Imaging/TextRecognition.h"

#include <QLocale>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace ravo {
namespace {

/// Tesseract names its models by three-letter language codes.
QString modelName(const QString& tag) {
    const QLocale locale(tag);
    // QLocale fills in a script that the tag leaves out, so "zh-TW" gives "chi_tra".
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? "chi_tra" : "chi_sim";
    // The ISO code would be "nob", but Tesseract's model is called "nor".
    if (locale.language() == QLocale::NorwegianBokmal)
        return "nor";
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part3);
}

void loadModels(tesseract::TessBaseAPI& engine, const QStringList& languages) {
    QStringList models;
    // English comes last, as the least likely: "tr-TR" and "en-US" end up as "tur+eng".
    for (const QString& tag : languages + QStringList{"en"})
        models.append(modelName(tag));
    models.removeDuplicates();

    // Keeps Tesseract's messages off the standard error stream.
    const std::vector<std::string> settings{"debug_file"};
    const std::vector<std::string> values{"/dev/null"};
    if (engine.Init(
            nullptr, qUtf8Printable(models.join(u'+')), tesseract::OEM_LSTM_ONLY, nullptr, 0, &settings, &values, false)
        != 0)
        throw ImagingError("No text recognition model is installed.");
}

RecognizedLine lineAt(const tesseract::ResultIterator& line, QSizeF size) {
    constexpr auto level = tesseract::RIL_TEXTLINE;
    int left = 0, top = 0, right = 0, bottom = 0;
    line.BoundingBox(level, &left, &top, &right, &bottom);
    const std::unique_ptr<char[]> text(line.GetUTF8Text(level));
    // Tesseract measures down from the top. In an image 100 pixels high, top 60 and bottom 80 give
    // a y of 0.2 and a height of 0.2.
    const QRectF box(
        left / size.width(), 1 - bottom / size.height(), (right - left) / size.width(), (bottom - top) / size.height());
    return {QString::fromUtf8(text.get()).trimmed(), box, line.Confidence(level) / 100};
}

} // namespace

std::vector<RecognizedLine> recognizeLines(const QImage& image, const QStringList& languages, RecognitionLevel level) {
    const QImage gray = grayImage(image);
    tesseract::TessBaseAPI engine;
    loadModels(engine, languages);
    engine.SetPageSegMode(level == RecognitionLevel::Accurate ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_BLOCK);
    // QImage pads its rows to 4 bytes, so a width of 101 has a stride of 104.
    engine.SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    if (engine.Recognize(nullptr) != 0)
        throw ImagingError("The text in the image could not be recognized.");

    std::vector<RecognizedLine> lines;
    const std::unique_ptr<tesseract::ResultIterator> position(engine.GetIterator());
    for (bool more = position != nullptr; more; more = position->Next(tesseract::RIL_TEXTLINE)) {
        if (RecognizedLine line = lineAt(*position, gray.size()); !line.text.isEmpty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace ravo

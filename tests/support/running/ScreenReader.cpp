#include "support/running/ScreenReader.h"

#include "Platform/Base/Error.h"
#include "support/core/TestFiles.h"

namespace ravo::ScreenReader {
namespace {

QByteArray ask(const QStringList& arguments) {
    // The tool is looked for in the system's folders first, so this is the Python that has the accessibility library.
    return runTool("python3", QStringList{sourceFile("tests/support/running/screen-reader.py").text()} + arguments);
}

} // namespace

QStringList rows(const QString& list) try {
    return QString::fromUtf8(ask({"rows", list})).split(u'\n', Qt::SkipEmptyParts);
} catch (const Error&) {
    return {};
}

void pressRow(const QString& list, const QString& cellText) {
    ask({"press", list, cellText});
}

void setText(const QString& field, const QString& text) {
    ask({"set-text", field, text});
}

void focus(const QString& control) {
    ask({"focus", control});
}

QStringList describe(const QString& name) {
    return QString::fromUtf8(ask({"describe", name})).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace ravo::ScreenReader

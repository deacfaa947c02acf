/*
 * Assembles the JavaScript for each page action from bundled script files and a set of arguments.
 * The public functions choose the files and limit the numbers; script() wraps everything in a
 * function that is invoked at once and returns the result of run() as JSON text.
 */
#include "Platform/Base/Json.h"
#include "Platform/Base/Text.h"
#include "RavoKit/Cloud/Agent/RavoWebPageAgentBridge.h"

#include <QFile>

namespace ravo::RavoWebPageAgentBridge {
namespace {

// JSON encoding quotes and escapes a text, so quotes and line breaks in it stay inside the
// literal.
QString literal(const Json& value) {
    return QString::fromUtf8(value.encoded({.escapedSlashes = true}));
}

/// The arguments come first, as constants, and the files follow unchanged; the last of them defines run(). Nothing
/// is ever substituted into code.
QString script(std::initializer_list<const char*> files, const Json::Object& arguments) {
    QString text = "(() => {\n";
    // Names go in as they are, so each must be a valid JavaScript identifier; only values are
    // encoded.
    for (const auto& [name, value] : arguments)
        text += formatText("const {} = {};\n", name, literal(value));
    for (const char* name : files) {
        QFile file(formatText(":/page-scripts/{}.js", name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text + "return JSON.stringify(run());\n})()";
}

} // namespace

// Numbers out of range are moved to the nearest limit: 5 nodes become 10, and 500 become 200.
QString snapshotScript(int maxNodes, int maxTextChars, const QString& mode, bool diff) {
    return script({"text", "snapshot"},
        {{"maxNodes", std::clamp(maxNodes, 10, 200)}, {"maxTextChars", std::clamp(maxTextChars, 400, 16000)},
            {"mode", mode}, {"diff", diff}});
}

QString extractTextScript(int maxChars) {
    return script({"text", "extract-text"}, {{"maxChars", std::clamp(maxChars, 500, 20000)}});
}

QString inspectTargetScript(const QString& target) {
    return script({"text", "target", "inspect"}, {{"target", target}});
}

QString clickScript(const QString& target, const QString& label) {
    return script({"text", "target", "highlight", "click"}, {{"target", target}, {"label", label}});
}

QString fillScript(const QString& target, const QString& value, const QString& label) {
    return script({"text", "target", "highlight", "fill"}, {{"target", target}, {"value", value}, {"label", label}});
}

QString pressKeyScript(const QString& key) {
    return script({"press-key"}, {{"key", key}});
}

QString scrollScript(const QString& direction, int amount) {
    // A negative amount becomes 80 rather than reversing the direction.
    return script({"scroll"}, {{"direction", direction.toLower()}, {"amount", std::clamp(amount, 80, 3000)}});
}

QString jsonStringLiteral(const QString& text) {
    return literal(text);
}

} // namespace ravo::RavoWebPageAgentBridge

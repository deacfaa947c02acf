/*
 * Condenses the JSON of a page snapshot into headed lines of text. formatCompactSnapshot() tells a
 * full snapshot, an unchanged diff and a changed diff apart, and withSections() appends the
 * element and text sections that are not empty.
 */
#include "Platform/Base/JsonCoding.h"
#include "Platform/Base/Text.h"
#include "RavoKit/Cloud/Agent/RavoWebPageAgentBridge.h"

namespace ravo::RavoWebPageAgentBridge {
namespace {

QStringList textList(const Json& value) {
    return fromJson<QStringList>(value).value_or(QStringList());
}

QString withSections(QStringList lines, const char* prefix, const QStringList& elements, const Json& content) {
    if (!elements.isEmpty())
        lines << formatText("{}REFS ({}):", prefix, elements.size()) << elements;
    if (const auto text = nonEmpty(content.text().value_or("")))
        lines << formatText("{}CONTENT:", prefix) << *text;
    return lines.join(u'\n');
}

} // namespace

QString formatCompactSnapshot(const QString& json) {
    const Json result = Json::parse(json.toUtf8()).value_or(Json());
    // Text that is not a JSON object is passed through unchanged, so a plain message still reaches
    // the caller.
    if (!result.object())
        return json;

    const QString title = nonEmpty(result["title"].text().value_or("")).value_or("(untitled)");
    const QString page = title + " | " + result["url"].text().value_or("");
    // A missing flag also differs from true, so it means a full snapshot.
    if (result["isDiff"].boolean() != true)
        return withSections({"PAGE: " + page}, "", textList(result["elements"]), result["text"]);
    if (result["unchanged"].boolean() == true)
        return formatText("PAGE (DIFF · UNCHANGED): {}\nNo changes since previous snapshot.", page);

    // With 3 added elements, a nodeCount of 40 and a removedCount of 2, the heading ends in
    // "[total refs: 40, +3/-2]".
    const QStringList added = textList(result["addedElements"]);
    const QString heading = formatText("PAGE (DIFF): {} [total refs: {}, +{}/-{}]", page,
        result["nodeCount"].integer().value_or(added.size()), added.size(),
        result["removedCount"].integer().value_or(0));
    return withSections({heading}, "NEW ", added, result["addedText"]);
}

} // namespace ravo::RavoWebPageAgentBridge

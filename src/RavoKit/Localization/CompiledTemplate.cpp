#include "RavoKit/Localization/CompiledTemplate.h"

#include "Platform/Base/Text.h"

namespace ravo {
namespace {

QString placeholder(qsizetype number) {
    return formatText("{{{}}}", number);
}

/// In one pass, so that a capture that looks like a placeholder stays as it is.
QString substitute(QStringView target, const QList<QStringView>& captures) {
    QString result;
    while (!target.isEmpty()) {
        qsizetype number = target.front() == u'{' ? 0 : captures.size();
        while (number < captures.size() && !target.startsWith(placeholder(number)))
            ++number;
        const bool isPlaceholder = number < captures.size();
        result += isPlaceholder ? captures[number] : target.first(1);
        target = target.sliced(isPlaceholder ? placeholder(number).size() : 1);
    }
    return result;
}

} // namespace

std::optional<CompiledTemplate> CompiledTemplate::compile(const QString& source, const QString& target) {
    CompiledTemplate compiled;
    QStringList& literals = compiled.m_sourceLiterals;
    QStringView rest = source;
    for (qsizetype found = 0; (found = rest.indexOf(placeholder(literals.size()))) >= 0;) {
        const QStringView literal = rest.first(found);
        rest = rest.sliced(found + placeholder(literals.size()).size());
        literals.append(literal.toString());
    }
    literals.append(rest.toString());

    for (const QString& literal : literals)
        compiled.m_literalWeight += characterCount(literal);
    if (literals.size() < 2 || compiled.m_literalWeight < 2)
        return std::nullopt;
    compiled.m_targetTemplate = target;
    return compiled;
}

std::optional<QString> CompiledTemplate::apply(QStringView text) const {
    const auto values = captures(text);
    return values ? std::optional(substitute(m_targetTemplate, *values)) : std::nullopt;
}

std::optional<QList<QStringView>> CompiledTemplate::captures(QStringView text) const {
    const qsizetype variableSize = text.size() - leadingLiteral().size() - trailingLiteral().size();
    if (variableSize <= 0 || !text.startsWith(leadingLiteral()) || !text.endsWith(trailingLiteral()))
        return std::nullopt;

    QList<QStringView> values;
    QStringView rest = text.sliced(leadingLiteral().size(), variableSize);
    for (const QString& literal : m_sourceLiterals.sliced(1, m_sourceLiterals.size() - 2)) {
        const qsizetype found = rest.indexOf(literal);
        if (found <= 0)
            return std::nullopt;
        values.append(rest.first(found));
        rest = rest.sliced(found + literal.size());
    }
    if (rest.isEmpty())
        return std::nullopt;
    return values << rest;
}

} // namespace ravo

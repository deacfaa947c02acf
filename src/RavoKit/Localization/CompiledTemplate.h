#pragma once

#include <QStringList>

#include <optional>

namespace ravo {

/// Translates English texts that have values filled in, as "Scanned {0} files" does "Scanned 42 files". Immutable.
class CompiledTemplate {
public:
    /// None for a source without placeholders or with fewer than two other characters.
    static std::optional<CompiledTemplate> compile(const QString& source, const QString& target);

    /// None unless the text has the source's shape, with something in the place of every placeholder.
    std::optional<QString> apply(QStringView text) const;

    const QString& leadingLiteral() const { return m_sourceLiterals.first(); }
    const QString& trailingLiteral() const { return m_sourceLiterals.last(); }
    /// The number of fixed characters: the more, the more specific the template.
    qsizetype literalWeight() const { return m_literalWeight; }

private:
    std::optional<QList<QStringView>> captures(QStringView text) const;

    QStringList m_sourceLiterals;
    QString m_targetTemplate;
    qsizetype m_literalWeight = 0;
};

} // namespace ravo

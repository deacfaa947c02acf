#pragma once

#include "RavoKit/Localization/CompiledTemplate.h"

#include <QHash>

#include <map>
#include <vector>

namespace ravo {

/// Translations by key, by English text or by source template.
using TextMap = std::map<QString, QString>;

/// One language's translations, indexed so that a lookup tries few templates. Immutable; any thread.
class LoadedLanguageCatalog {
public:
    LoadedLanguageCatalog(TextMap strings, const TextMap& templates);

    std::optional<QString> lookup(const std::optional<QString>& key, const QString& en) const;

private:
    /// By two or three characters of a literal edge, the most specific template first.
    using TemplateIndex = QHash<QString, QList<CompiledTemplate>>;

    TextMap m_strings;
    TemplateIndex m_byPrefix;
    TemplateIndex m_bySuffix;
};

/// The entry for the key, or else for the English text.
std::optional<QString> findTranslation(const TextMap& texts, const std::optional<QString>& key, const QString& en);

} // namespace ravo

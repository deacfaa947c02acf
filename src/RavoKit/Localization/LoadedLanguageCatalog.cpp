#include "RavoKit/Localization/LoadedLanguageCatalog.h"

#include "Platform/Base/Text.h"

namespace ravo {

LoadedLanguageCatalog::LoadedLanguageCatalog(TextMap strings, const TextMap& templates)
    : m_strings(std::move(strings)) {
    std::vector<CompiledTemplate> compiled;
    for (const auto& [source, target] : templates) {
        if (auto entry = CompiledTemplate::compile(source, target))
            compiled.push_back(std::move(*entry));
    }
    std::ranges::stable_sort(compiled, std::greater(), &CompiledTemplate::literalWeight);

    for (const CompiledTemplate& entry : compiled) {
        if (characterCount(entry.leadingLiteral()) >= 2)
            m_byPrefix[firstCharacters(entry.leadingLiteral(), 3)].append(entry);
        else if (characterCount(entry.trailingLiteral()) >= 2)
            m_bySuffix[lastCharacters(entry.trailingLiteral(), 3)].append(entry);
    }
}

std::optional<QString> LoadedLanguageCatalog::lookup(const std::optional<QString>& key, const QString& en) const {
    if (auto exact = findTranslation(m_strings, key, en))
        return exact;
    if ((m_byPrefix.isEmpty() && m_bySuffix.isEmpty()) || characterCount(en) <= 2)
        return std::nullopt;

    for (const auto& candidates : {m_byPrefix[firstCharacters(en, 3)], m_byPrefix[firstCharacters(en, 2)],
             m_bySuffix[lastCharacters(en, 3)], m_bySuffix[lastCharacters(en, 2)]}) {
        for (const CompiledTemplate& candidate : candidates) {
            if (auto translation = candidate.apply(en))
                return translation;
        }
    }
    return std::nullopt;
}

std::optional<QString> findTranslation(const TextMap& texts, const std::optional<QString>& key, const QString& en) {
    auto found = key ? texts.find(*key) : texts.end();
    if (found == texts.end())
        found = texts.find(en);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

} // namespace ravo

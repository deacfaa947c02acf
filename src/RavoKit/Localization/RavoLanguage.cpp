#include "RavoKit/Localization/RavoLanguage.h"

#include "Platform/Base/Locale.h"
#include "Platform/Base/Text.h"

namespace ravo {
namespace {

struct LanguageRow {
    RavoLanguage::Case value;
    QStringView code;
    QStringView nativeName;
    QStringView englishName;
    /// Where it is not the code in upper case.
    QStringView shortCode = {};
};

constexpr LanguageRow languages[] = {
    {RavoLanguage::ar, u"ar", u"العربية", u"Arabic"},
    {RavoLanguage::az, u"az", u"Azərbaycanca", u"Azerbaijani"},
    {RavoLanguage::bg, u"bg", u"Български", u"Bulgarian"},
    {RavoLanguage::ca, u"ca", u"Català", u"Catalan"},
    {RavoLanguage::cs, u"cs", u"Čeština", u"Czech"},
    {RavoLanguage::da, u"da", u"Dansk", u"Danish"},
    {RavoLanguage::de, u"de", u"Deutsch", u"German"},
    {RavoLanguage::el, u"el", u"Ελληνικά", u"Greek"},
    {RavoLanguage::en, u"en", u"English", u"English"},
    {RavoLanguage::es, u"es", u"Español", u"Spanish"},
    {RavoLanguage::fa, u"fa", u"فارسی", u"Persian"},
    {RavoLanguage::fi, u"fi", u"Suomi", u"Finnish"},
    {RavoLanguage::fr, u"fr", u"Français", u"French"},
    {RavoLanguage::he, u"he", u"עברית", u"Hebrew"},
    {RavoLanguage::hi, u"hi", u"हिन्दी", u"Hindi"},
    {RavoLanguage::hr, u"hr", u"Hrvatski", u"Croatian"},
    {RavoLanguage::hu, u"hu", u"Magyar", u"Hungarian"},
    {RavoLanguage::id, u"id", u"Bahasa Indonesia", u"Indonesian"},
    {RavoLanguage::it, u"it", u"Italiano", u"Italian"},
    {RavoLanguage::ja, u"ja", u"日本語", u"Japanese"},
    {RavoLanguage::ko, u"ko", u"한국어", u"Korean"},
    {RavoLanguage::ms, u"ms", u"Bahasa Melayu", u"Malay"},
    {RavoLanguage::nb, u"nb", u"Norsk Bokmål", u"Norwegian Bokmål"},
    {RavoLanguage::nl, u"nl", u"Nederlands", u"Dutch"},
    {RavoLanguage::pl, u"pl", u"Polski", u"Polish"},
    {RavoLanguage::ptBR, u"pt-BR", u"Português (Brasil)", u"Portuguese (Brazil)", u"PT"},
    {RavoLanguage::ptPT, u"pt-PT", u"Português (Portugal)", u"Portuguese (Portugal)"},
    {RavoLanguage::ro, u"ro", u"Română", u"Romanian"},
    {RavoLanguage::ru, u"ru", u"Русский", u"Russian"},
    {RavoLanguage::sk, u"sk", u"Slovenčina", u"Slovak"},
    {RavoLanguage::sv, u"sv", u"Svenska", u"Swedish"},
    {RavoLanguage::th, u"th", u"ไทย", u"Thai"},
    {RavoLanguage::tr, u"tr", u"Türkçe", u"Turkish"},
    {RavoLanguage::uk, u"uk", u"Українська", u"Ukrainian"},
    {RavoLanguage::vi, u"vi", u"Tiếng Việt", u"Vietnamese"},
    {RavoLanguage::zhHans, u"zh-Hans", u"简体中文", u"Chinese (Simplified)", u"ZH"},
    {RavoLanguage::zhHant, u"zh-Hant", u"繁體中文", u"Chinese (Traditional)", u"ZH-TW"},
};

std::optional<RavoLanguage> fromCodeIgnoringCase(QStringView code) {
    for (const LanguageRow& row : languages) {
        if (equalsIgnoringCase(row.code, code))
            return row.value;
    }
    return std::nullopt;
}

} // namespace

std::optional<RavoLanguage> RavoLanguage::fromCode(QStringView code) {
    const auto language = fromCodeIgnoringCase(code);
    return language && language->rawValue() == code ? language : std::nullopt;
}

std::optional<RavoLanguage> RavoLanguage::match(const QString& tag) {
    const QString lower = tag.trimmed().replace(u'_', u'-').toLower();
    if (const auto exact = fromCodeIgnoringCase(lower))
        return exact;

    const QString leading = lower.section(u'-', 0, 0);
    if (leading == "zh") {
        const bool isTraditional =
            lower.contains("hant") || lower.contains("-tw") || lower.contains("-hk") || lower.contains("-mo");
        return isTraditional ? zhHant : zhHans;
    }
    if (leading == "pt")
        return lower.startsWith("pt-pt") ? ptPT : ptBR;
    if (leading == "no" || leading == "nn")
        return nb;

    const QString primary = lower.section(u'-', 0, 0, QString::SectionSkipEmpty);
    if (primary == "iw")
        return he;
    if (primary == "in")
        return id;
    return fromCodeIgnoringCase(primary);
}

RavoLanguage RavoLanguage::resolve(const QStringList& tags) {
    for (const QString& tag : tags) {
        if (const auto language = match(tag))
            return *language;
    }
    return en;
}

std::vector<RavoLanguage> RavoLanguage::allCases() {
    std::vector<RavoLanguage> cases;
    for (const LanguageRow& row : languages)
        cases.emplace_back(row.value);
    return cases;
}

std::vector<RavoLanguage> RavoLanguage::sortedCases() {
    std::vector<RavoLanguage> cases = allCases();
    std::ranges::stable_sort(cases, [](RavoLanguage left, RavoLanguage right) {
        return compareLocalized(left.englishName(), right.englishName()) < 0;
    });
    return cases;
}

QString RavoLanguage::rawValue() const {
    return languages[m_value].code.toString();
}

QString RavoLanguage::nativeName() const {
    return languages[m_value].nativeName.toString();
}

QString RavoLanguage::englishName() const {
    return languages[m_value].englishName.toString();
}

QString RavoLanguage::displayName() const {
    return equalsIgnoringCase(nativeName(), englishName()) ? nativeName()
                                                           : formatText("{} ({})", nativeName(), englishName());
}

QString RavoLanguage::shortCode() const {
    return nonEmpty(languages[m_value].shortCode.toString()).value_or(rawValue().toUpper());
}

bool RavoLanguage::isRTL() const {
    return m_value == ar || m_value == fa || m_value == he;
}

std::optional<RavoLanguage> RavoLanguage::fallbackParent() const {
    if (m_value == ptPT)
        return ptBR;
    if (m_value == zhHant)
        return zhHans;
    return std::nullopt;
}

RavoLanguage RavoLanguage::readJson(JsonValue value) {
    return match(value.type() == JsonType::Text ? value.text() : QString()).value_or(systemResolved());
}

} // namespace ravo

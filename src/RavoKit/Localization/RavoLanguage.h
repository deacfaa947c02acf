#pragma once

#include "Platform/Base/JsonCoding.h"
#include "Platform/Base/Notification.h"

#include <QLocale>

namespace ravo {

/// One of the interface languages, and the process-wide choice among them. Any thread.
class RavoLanguage {
public:
    // clang-format off
    enum Case {
        ar, az, bg, ca, cs, da, de, el, en, es, fa, fi, fr, he, hi, hr, hu, id, it, ja,
        ko, ms, nb, nl, pl, ptBR, ptPT, ro, ru, sk, sv, th, tr, uk, vi, zhHans, zhHant
    };
    // clang-format on

    static constexpr auto defaultsKey = "com.quenlo.preferredLanguage";
    static constexpr auto systemPreferenceCode = "system";

    constexpr RavoLanguage(Case value = en) : m_value(value) {}
    friend bool operator==(RavoLanguage, RavoLanguage) = default;

    /// Exact and case-sensitive.
    static std::optional<RavoLanguage> fromCode(QStringView code);
    /// The language for a tag such as "pt_AO" or "zh-Hant-CN".
    static std::optional<RavoLanguage> match(const QString& tag);
    /// The first tag that matches, or English.
    static RavoLanguage resolve(const QStringList& tags);

    static std::vector<RavoLanguage> allCases();
    /// By English name.
    static std::vector<RavoLanguage> sortedCases();

    /// The language code.
    QString rawValue() const;
    QString nativeName() const;
    QString englishName() const;
    QString displayName() const;
    QString shortCode() const;
    bool isRTL() const;
    QLocale locale() const { return QLocale(rawValue()); }
    /// The close relative whose texts serve where this language has none.
    std::optional<RavoLanguage> fallbackParent() const;

    // A binding that reads any of these three follows the language.
    static RavoLanguage current();
    static QString storedPreferenceCode();
    static bool isFollowingSystem();
    static RavoLanguage systemResolved();

    static void setCurrent(RavoLanguage language);
    static void setFollowSystem();
    /// Follows the system, then runs `update`, in which setCurrent leaves the stored preference alone.
    static void applyFollowSystem(const std::function<void()>& update);

    /// Never fails: whatever is not a language reads as the system's.
    static RavoLanguage readJson(JsonValue value);
    void writeJson(JsonWriter& writer) const { writer.text(rawValue()); }

private:
    Case m_value;
};

/// Posted by the setters, before they return.
Notification<RavoLanguage>& ravoLanguageDidChange();

/// The choice as a picker shows it.
struct RavoLanguageSelection {
    /// None follows the system.
    std::optional<RavoLanguage> explicitLanguage;

    static RavoLanguageSelection system() { return {}; }
    static RavoLanguageSelection current();
    RavoLanguage resolvedLanguage() const;

    friend bool operator==(const RavoLanguageSelection&, const RavoLanguageSelection&) = default;
};

} // namespace ravo

// The process-wide choice of language: the static half of RavoLanguage.

#include "Platform/Base/Locale.h"
#include "Platform/Base/MainThread.h"
#include "Platform/Base/Observable.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserDefaults.h"
#include "RavoKit/Localization/RavoLocalizationStore.h"

#include <QScopeGuard>

#include <atomic>

namespace ravo {
namespace {

/// Above 0 while setCurrent must leave the stored preference alone.
std::atomic<int> suppressDepth = 0;

ChangeSource& preferenceChanges() {
    static ChangeSource source;
    return source;
}

void announce(RavoLanguage language) {
    RavoLocalizationStore::shared().preloadIfNeeded(language);
    if (isMainThread())
        preferenceChanges().notifyChanged();
    else
        postToMainThread([] { preferenceChanges().notifyChanged(); });
    ravoLanguageDidChange().post(language);
}

} // namespace

Notification<RavoLanguage>& ravoLanguageDidChange() {
    static Notification<RavoLanguage> notification;
    return notification;
}

RavoLanguage RavoLanguage::current() {
    const QString code = storedPreferenceCode();
    const auto chosen = code == systemPreferenceCode ? std::nullopt : match(code);
    return chosen ? *chosen : systemResolved();
}

QString RavoLanguage::storedPreferenceCode() {
    preferenceChanges().noteRead();
    const QString stored = UserDefaults::standard().value(defaultsKey).text().value_or(QString());
    return nonEmpty(stored.trimmed()).value_or(systemPreferenceCode);
}

bool RavoLanguage::isFollowingSystem() {
    return storedPreferenceCode().toLower() == systemPreferenceCode;
}

RavoLanguage RavoLanguage::systemResolved() {
    // The system's languages come from the environment, which is fixed for the life of the process.
    static const RavoLanguage language = resolve(preferredLanguageTags());
    return language;
}

void RavoLanguage::setCurrent(RavoLanguage language) {
    if (suppressDepth == 0)
        UserDefaults::standard().set(defaultsKey, language.rawValue());
    announce(language);
}

void RavoLanguage::setFollowSystem() {
    UserDefaults::standard().set(defaultsKey, systemPreferenceCode);
    announce(systemResolved());
}

void RavoLanguage::applyFollowSystem(const std::function<void()>& update) {
    setFollowSystem();
    ++suppressDepth;
    const auto restore = qScopeGuard([] { --suppressDepth; });
    update();
}

RavoLanguageSelection RavoLanguageSelection::current() {
    return RavoLanguage::isFollowingSystem() ? system() : RavoLanguageSelection{RavoLanguage::current()};
}

RavoLanguage RavoLanguageSelection::resolvedLanguage() const {
    return explicitLanguage.value_or(RavoLanguage::systemResolved());
}

} // namespace ravo

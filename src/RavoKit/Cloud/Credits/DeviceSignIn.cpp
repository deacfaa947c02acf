#include "RavoKit/Cloud/Credits/DeviceSignIn.h"

#include "Platform/Desktop/Openers.h"
#include "Platform/Net/WebUrl.h"

namespace ravo {
namespace {

constexpr Seconds shortestLifetime{60};
constexpr Seconds shortestWait{3};
constexpr Seconds slowDownStep{3};
constexpr Seconds longestSlowedWait{20};

constexpr auto expiredText = text("Device approval code expired.", "Onay kodunun süresi doldu.");
constexpr auto deniedText = text("Device connection was denied.", "Cihaz bağlantısı reddedildi.");

} // namespace

DeviceSignIn::DeviceSignIn(RavoCreditsAccountManager manager, const QString& clientName, Handlers handlers)
    : m_manager(std::move(manager)), m_handlers(std::move(handlers)), m_timer(m_manager.clock()) {
    m_call = m_manager.startDeviceSignIn(clientName, std::bind_front(&DeviceSignIn::begin, this), m_handlers.failed);
}

void DeviceSignIn::begin(const RavoDeviceSignInStart& start) {
    m_handlers.started(start);
    if (const auto page = verificationPage(start))
        openUrl(*page);
    m_deviceCode = start.deviceCode;
    m_deadline = m_manager.clock().now() + std::max(Seconds(double(start.expiresIn)), shortestLifetime);
    m_wait = std::max(Seconds(double(start.interval)), shortestWait);
    pollLater();
}

void DeviceSignIn::pollLater() {
    if (m_manager.clock().now() >= m_deadline)
        return fail(expiredText);
    m_timer.start(m_wait, [this] {
        m_call =
            m_manager.pollDeviceSignIn(m_deviceCode, std::bind_front(&DeviceSignIn::react, this), m_handlers.failed);
    });
}

void DeviceSignIn::react(const RavoDevicePollResult& result) {
    switch (result.status) {
    case RavoDevicePollResult::approved:
        return std::exchange(m_handlers.approved, nullptr)();
    case RavoDevicePollResult::slowDown:
        m_wait = std::min(m_wait + slowDownStep, longestSlowedWait);
        return pollLater();
    case RavoDevicePollResult::pending:
        return pollLater();
    case RavoDevicePollResult::denied:
        return fail(deniedText);
    case RavoDevicePollResult::expired:
        return fail(expiredText);
    }
}

void DeviceSignIn::fail(LocalizedText reason) {
    std::exchange(m_handlers.failed, nullptr)(RavoCreditsError::signInFailed(reason()));
}

std::optional<QString> verificationPage(const RavoDeviceSignInStart& start) {
    const auto complete = webUrl(start.verificationURIComplete);
    return complete ? complete : webUrl(start.verificationURI);
}

} // namespace ravo

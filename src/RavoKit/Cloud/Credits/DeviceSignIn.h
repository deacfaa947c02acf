#pragma once

#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"

namespace ravo {

/// One sign-in by device code: gets the code, opens its page, and polls until there is an answer. Destroying it,
/// which `approved` and `failed` may do, cancels it. Main thread only.
class DeviceSignIn {
public:
    struct Handlers {
        std::function<void(const RavoDeviceSignInStart&)> started;
        /// The token is stored by then.
        std::function<void()> approved;
        FailureHandler failed;
    };

    DeviceSignIn(RavoCreditsAccountManager manager, const QString& clientName, Handlers handlers);

private:
    void begin(const RavoDeviceSignInStart& start);
    void pollLater();
    void react(const RavoDevicePollResult& result);
    void fail(LocalizedText reason);

    RavoCreditsAccountManager m_manager;
    Handlers m_handlers;
    QString m_deviceCode;
    Date m_deadline;
    Seconds m_wait{};
    Timer m_timer;
    HttpCall m_call;
};

/// The page on which the code is approved. None unless the gateway gave a web address.
std::optional<QString> verificationPage(const RavoDeviceSignInStart& start);

} // namespace ravo

#include "Platform/Base/MainThread.h"
#include "Platform/Desktop/Openers.h"
#include "Platform/Net/WebUrl.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"
#include "RavoKit/Cloud/Credits/RavoLoopbackHTTP.h"
#include "RavoKit/Cloud/Credits/RavoPKCECrypto.h"
#include "RavoKit/Cloud/Credits/SignInCallback.h"

namespace ravo {
namespace {

/// One attempt, from opening the portal's page to answering the browser.
class BrowserSignIn : public std::enable_shared_from_this<BrowserSignIn> {
public:
    BrowserSignIn(RavoCreditsAccountManager manager, RavoBrowserSignInOptions options,
        std::function<void(const QString&)> done, FailureHandler failed)
        : m_manager(std::move(manager)),
          m_options(std::move(options)),
          m_done(std::move(done)),
          m_failed(std::move(failed)) {}

    void start() {
        try {
            const QString url = listen();
            if (m_options.onConnectURLReady)
                m_options.onConnectURLReady(url);
            if (m_options.openBrowser)
                openUrl(url);
        } catch (const CryptoError& error) {
            fail(RavoCreditsError::signInFailed(errorDescription(error)));
        } catch (const RavoCreditsError& error) {
            fail(error);
        }
    }

private:
    /// Returns the address of the connect page.
    QString listen() {
        m_verifier = RavoPKCECrypto::randomBase64URL(32);
        const QString state = RavoPKCECrypto::randomBase64URL(16);
        m_listener.emplace(m_manager.clock());
        const auto url = webUrl(trimmedSlashes(m_options.portalBase) + "/baglan",
            {
                {"redirect_uri", formatText("http://127.0.0.1:{}", m_listener->port())},
                {"code_challenge", RavoPKCECrypto::sha256Base64URL(m_verifier)},
                {"code_challenge_method", "S256"},
                {"state", state},
                {"client", RavoCreditsAccountManager::currentAppHeader()},
            });
        if (!url)
            throw RavoCreditsError::invalidGatewayURL();
        m_listener->awaitCallback(state, m_options.timeout, std::bind_front(&BrowserSignIn::redeem, this),
            std::bind_front(&BrowserSignIn::fail, this));
        return *url;
    }

    void redeem(const QString& code) {
        const auto rejected = [this](const std::exception& error) {
            m_listener->answer(signInFailureResponse(RavoLanguage::current()));
            fail(error);
        };
        m_redemption =
            m_manager.redeemConnectCode(code, m_verifier, std::bind_front(&BrowserSignIn::succeed, this), rejected);
    }

    void succeed(const QString& token) {
        m_listener->answer(signInSuccessResponse(RavoLanguage::current()));
        m_listener.reset();
        const auto report = [attempt = weak_from_this(), token](bool) {
            if (const auto self = attempt.lock())
                self->m_done(token);
        };
        m_options.syncSharedStore ? RavoCreditsAccountStore::shared().refreshAfterSignIn(report) : report(true);
    }

    void fail(const std::exception& error) {
        m_listener.reset();
        std::exchange(m_failed, nullptr)(error);
    }

    RavoCreditsAccountManager m_manager;
    RavoBrowserSignInOptions m_options;
    std::function<void(const QString&)> m_done;
    FailureHandler m_failed;
    QString m_verifier;
    std::optional<RavoLoopbackHTTP> m_listener;
    HttpCall m_redemption;
};

} // namespace

Subscription RavoCreditsAccountManager::startOneClickSignIn(
    const RavoBrowserSignInOptions& options, Done<QString> done, FailureHandler failed) const {
    const auto attempt = std::make_shared<BrowserSignIn>(*this, options, std::move(done), std::move(failed));
    // In a later turn, so that no handler runs before the caller holds the attempt.
    postToMainThread([weak = std::weak_ptr(attempt)] {
        if (const auto self = weak.lock())
            self->start();
    });
    return attempt;
}

} // namespace ravo

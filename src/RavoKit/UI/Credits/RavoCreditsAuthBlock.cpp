/*
 * Signs a user in through the browser, with a device code or with a pasted connection code, and
 * offers the same ways again for switching accounts. What is unfolded and typed lives in one
 * shared state object, while the progress of a sign-in is read from the store, so the waiting and
 * code rows come and go with it. The buttons start, cancel or complete work in the store and keep
 * no progress of their own.
 */
#include "RavoKit/UI/Credits/RavoCreditsAuthBlock.h"

#include "Platform/Desktop/Openers.h"
#include "Platform/Net/WebUrl.h"
#include "Platform/Views/Clipboard.h"
#include "RavoKit/Cloud/Credits/DeviceSignIn.h"
#include "RavoKit/Cloud/Credits/PortalWording.h"
#include "RavoKit/UI/Credits/CreditsViewParts.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

// What the rows of one block share. It must be owned by a shared_ptr, because saving a code calls
// shared_from_this() so that the state is still there when the answer comes.
struct RavoCreditsAuthUIState : RavoLanguageAwareUIState, std::enable_shared_from_this<RavoCreditsAuthUIState> {
    RavoCreditsAuthUIState(RavoCreditsAccountStore& account, const QColor& accent, RavoLanguageAwareUIState ui)
        : RavoLanguageAwareUIState(ui), store(account), accentColor(accent) {}

    /// A code that is refused stays in its field, to be corrected.
    void saveConnectionCode() {
        store.saveManualToken(manualTokenInput(), [self = shared_from_this()](bool isSignedIn) {
            if (!isSignedIn)
                return;
            // An accepted code is removed from its field and all three folds are closed. Closing
            // showReconnectOptions is what hides the sign-in buttons after an account switch, as
            // being signed in alone does not hide them while it is set.
            self->manualTokenInput.set({});
            self->showManualToken.set(false);
            self->showOtherOptions.set(false);
            self->showReconnectOptions.set(false);
        });
    }

    RavoCreditsAccountStore& store;
    const QColor accentColor;
    Observable<bool> showOtherOptions;
    Observable<bool> showManualToken;
    Observable<QString> manualTokenInput;
    Observable<bool> showReconnectOptions;
    Observable<bool> copiedCode;
};

/// Shown only while there is a page to open.
View pageButton(Live<QString> title, const Live<std::optional<QString>>& page) {
    // The page is read again at the click, so the button opens the address that is current then,
    // and does nothing if it has gone.
    const auto open = [page] {
        if (const auto address = page())
            openUrl(*address);
    };
    return button(label(std::move(title)), open, RavoGlassButtonStyle()).visible([page] { return page().has_value(); });
}

View browserButton(RavoCreditsAuthUIState& ui) {
    auto& store = ui.store;
    // A pending device sign-in waits for an approval elsewhere, so this button shows itself as
    // busy only when there is none. It is disabled during either kind.
    const auto waitsForBrowser = [&store] { return store.isSigningIn() && !store.pendingDeviceSignIn(); };
    const View title = row({.spacing = 6}, busyIcon(waitsForBrowser, "safari"),
        label(ui.t("Sign In via Browser ↗", "Tarayıcı Üzerinden Giriş Yap ↗")));
    const auto start = [&store] { store.startOneClickSignIn(); };
    return button(title, start, RavoPrimaryButtonStyle())
        .disabled([&store] { return store.isSigningIn(); })
        .id("browserSignIn");
}

View progressRow(RavoCreditsAuthUIState& ui) {
    auto& store = ui.store;
    const auto status = [&ui] {
        if (ui.store.pendingDeviceSignIn())
            return ravoText(
                "Waiting for device approval in browser…", "Tarayıcıda cihaz onayı bekleniyor…", ui.language());
        return ravoText("Complete sign-in in your browser…", "Tarayıcıda oturum açmayı tamamlayın…", ui.language());
    };
    // There is no page here during a device sign-in, which hides this row's button: deviceCodeRow
    // has its own button for the verification page, and two would compete.
    const auto page = [&store] {
        return store.pendingDeviceSignIn() ? std::nullopt : webUrl(store.pendingConnectURL().value_or(""));
    };
    const auto cancel = [&store] { store.cancelPendingSignIn(); };
    return row({}, spinner().color(textSecondary), label(status).font(11).color(textSecondary).fillWidth(),
        pageButton(ui.t("Open Browser ↗", "Tarayıcıda Aç ↗"), page).id("openSignInPage"),
        button(label(ui.t("Cancel", "İptal")), cancel, RavoGlassButtonStyle()).id("cancelSignIn"));
}

View deviceCodeRow(RavoCreditsAuthUIState& ui) {
    // The default value lets the functions below be called even when no device sign-in is pending.
    // They read the store through this one function, so the code shown, the code copied and the
    // page opened belong to the same sign-in.
    const auto start = [&ui] { return ui.store.pendingDeviceSignIn().value_or(RavoDeviceSignInStart()); };
    const View code = label([start] { return start().userCode; })
                          .font(Font::mono(14, Weight::Bold))
                          .color(ui.accentColor)
                          .padding(10, 5)
                          .background(surface2, 8);
    const auto copyTitle = [&ui] {
        return ui.copiedCode() ? ravoText("Copied", "Kopyalandı", ui.language())
                               : ravoText("Copy", "Kopyala", ui.language());
    };
    const auto copy = [&ui, start] {
        copyToClipboard(start().userCode);
        ui.copiedCode.set(true);
    };
    return row({}, code, button(label(copyTitle), copy, RavoGlassButtonStyle()).id("copyCode"),
        pageButton(ui.t("Open ↗", "Aç ↗"), [start] { return verificationPage(start()); }).id("openVerificationPage"));
}

View connectionCodeRow(RavoCreditsAuthUIState& ui) {
    // Used as the accessible name too, since the field has no label of its own. The prefix macro
    // has to remain a string literal, because it is joined with the literals next to it.
    const auto placeholder = [&ui] {
        return ravoText("Paste " + portalHost() + " connection code (" RAVO_CONNECTION_CODE_PREFIX "…)…",
            portalHost() + " bağlantı kodunu yapıştırın (" RAVO_CONNECTION_CODE_PREFIX "…)…", ui.language());
    };
    const View field = textField(ui.manualTokenInput, {.placeholder = placeholder, .isSecure = true});
    const auto save = [&ui] { ui.saveConnectionCode(); };
    // Save stays disabled for an empty field and for one that holds nothing but spaces.
    return row({.spacing = 6}, ravoGlassInputField(field, 8, 8, 6).accessibleName(placeholder).id("connectionCode"),
        button(label(ui.t("Save", "Kaydet")), save, RavoPrimaryButtonStyle())
            .disabled([&ui] { return ui.manualTokenInput().trimmed().isEmpty(); })
            .id("saveConnectionCode"));
}

View otherOptions(RavoCreditsAuthUIState& ui) {
    const View device =
        glassButton(ui.t("Device Code", "Cihaz Koduyla Bağlan"), "qrcode", [&ui] { ui.store.startDeviceSignIn(); });
    // This only folds the entry row in or out, whereas the device button starts a sign-in at once.
    // That is why only the device button is disabled while a sign-in is running.
    const auto toggleEntry = [&ui] { ui.showManualToken.set(!ui.showManualToken()); };
    const View manual =
        glassButton(ui.t("Connection Code", "Bağlantı Kodu Gir"), "key.fill", toggleEntry, ui.showManualToken);
    return column({},
        RavoFlowLayout(7, 7, device.disabled([&ui] { return ui.store.isSigningIn(); }).id("deviceSignIn"),
            manual.id("enterConnectionCode")),
        when(ui.showManualToken, [&ui] { return connectionCodeRow(ui); }));
}

View authButtons(RavoCreditsAuthUIState& ui) {
    const auto otherTitle = ui.t(
        "Other sign-in options (Device Code, Connection Code)", "Diğer giriş yöntemleri (Cihaz Kodu, Bağlantı Kodu)");
    // The progress row and the code row can be up together: the first says what is awaited and can
    // cancel it, the second gives the code to enter.
    return column({}, browserButton(ui),
        when([&ui] { return ui.store.isSigningIn(); }, [&ui] { return progressRow(ui); }),
        when([&ui] { return ui.store.pendingDeviceSignIn().has_value(); }, [&ui] { return deviceCodeRow(ui); }),
        quietDisclosureButton(otherTitle, 11, ui.showOtherOptions).id("otherSignIns"),
        when(ui.showOtherOptions, [&ui] { return otherOptions(ui); }));
}

View switchAccountButton(RavoCreditsAuthUIState& ui) {
    const View title = row({.spacing = 6}, disclosureChevron(ui.showReconnectOptions).font(10, Weight::Semibold),
        label(ui.t("Switch Account", "Hesap Değiştir")).font(11, Weight::Medium), spacer());
    return disclosureButton(title, ui.showReconnectOptions).color(textSecondary).id("switchAccount");
}

} // namespace

View RavoCreditsAuthBlock(RavoCreditsAccountStore& store, const QColor& accentColor, RavoLanguageAwareUIState ui) {
    // The rows capture the state by reference, so the view has to keep it for as long as they can
    // be called.
    const auto state = std::make_shared<RavoCreditsAuthUIState>(store, accentColor, ui);
    // Signed out, the ways to sign in are shown whatever the fold says. Signed in, they appear
    // only after "Switch Account" is unfolded.
    const auto offersSignIn = [&store, state] { return !store.isSignedIn() || state->showReconnectOptions(); };
    return column({}, switchAccountButton(*state).visible([&store] { return store.isSignedIn(); }),
        when(offersSignIn, [state] { return authButtons(*state); }))
        .keep(state);
}

} // namespace ravo

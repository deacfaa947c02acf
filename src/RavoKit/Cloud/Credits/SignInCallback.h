#pragma once

// What to make of a request to the sign-in listener, which any local program or web page can send. Any thread.

#include "RavoKit/Localization/RavoText.h"

namespace ravo {

inline constexpr qsizetype maximumCallbackBytes = 8192;

/// With neither a code nor a failure, the wait goes on.
struct SignInCallback {
    /// Empty for a request that gets no answer yet, or none at all.
    QByteArray response;
    std::optional<QString> code;
    std::optional<QString> failure;
};

/// Looks at the request line only.
SignInCallback judgeSignInCallback(QByteArray request, const QString& expectedState, RavoLanguage language);

// The answers to a callback that brought a code, once the gateway has judged it.
QByteArray signInSuccessResponse(RavoLanguage language);
QByteArray signInFailureResponse(RavoLanguage language);

} // namespace ravo

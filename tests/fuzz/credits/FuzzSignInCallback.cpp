/*
 * Judges arbitrary bytes as a sign-in request and aborts if the answer breaks one of three rules:
 * no added markup, no code beside a failure or a response, and no code for a state that the
 * request cannot contain.
 */
#include "RavoKit/Cloud/Credits/SignInCallback.h"

using namespace ravo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The plain failure page sets the ceiling: one more '<' means that text from the request
    // reached the page unescaped. It is counted once per process.
    static const qsizetype tagsInAPage = signInFailureResponse(RavoLanguage::en).count('<');
    const QByteArray request(reinterpret_cast<const char*>(data), qsizetype(size));

    const SignInCallback callback = judgeSignInCallback(request, "S", RavoLanguage::en);
    const bool addsMarkup = callback.response.count('<') > tagsInAPage;
    const bool isAmbiguous = callback.code && (callback.failure || !callback.response.isEmpty());
    // No request is long enough to hold this state.
    const bool skipsState =
        judgeSignInCallback(request, QString(maximumCallbackBytes, u'S'), RavoLanguage::en).code.has_value();
    if (addsMarkup || isAmbiguous || skipsState)
        std::abort();
    return 0;
}

#pragma once

// The request that the chat client and the agent both send. Any thread.

#include "RavoKit/Cloud/AI/RavoAIConfig.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"

namespace ravo {

Json::Object chatMessage(const char* role, const QString& content);

/// Posts `body`, with the model added, under the provider's credentials. A blank key is none. The account's saved
/// token goes to no other origin than its gateway's. Throws RavoAIClientError or JsonError.
HttpRequest chatRequest(
    const RavoAIConfig& config, const QString& apiKey, const RavoCreditsAccountManager& account, Json::Object body);

} // namespace ravo

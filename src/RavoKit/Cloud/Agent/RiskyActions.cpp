#include "RavoKit/Cloud/Agent/RavoWebPageAgentBridge.h"

#include <QStringList>

namespace ravo::RavoWebPageAgentBridge {
namespace {

constexpr const char* riskyWords[] = {"send", "gönder", "gonder", "reply", "yanıtla", "pay", "öde", "ode", "checkout",
    "buy", "satın al", "satin al", "purchase", "order", "sipariş", "delete", "sil", "remove", "kaldır", "kaldir",
    "block", "engelle", "report", "şikayet", "transfer", "confirm payment", "onayla ve öde"};

constexpr const char* sendMarkers[] = {R"(data-testid="send")", R"(data-icon="send")", R"(aria-label="send")",
    R"(aria-label="gönder")", "send-button", "message-send"};

bool containsWord(const QString& text, const QString& word) {
    const auto isBoundary = [&](qsizetype at) { return at < 0 || at >= text.size() || !text[at].isLetterOrNumber(); };
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (isBoundary(at - 1) && isBoundary(at + word.size()))
            return true;
    }
    return false;
}

} // namespace

bool isRiskyAction(const QString& target, const QString& label, const QString& resolvedElementText) {
    const QString text = QStringList{target, label, resolvedElementText}.join(u' ').toLower();
    const auto isMarked = [&](const QString& marker) { return text.contains(marker); };
    const auto isNamed = [&](const QString& word) { return containsWord(text, word) || text.contains(u'=' + word); };
    return std::ranges::any_of(sendMarkers, isMarked) || std::ranges::any_of(riskyWords, isNamed);
}

} // namespace ravo::RavoWebPageAgentBridge

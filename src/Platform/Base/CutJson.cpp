#include "Platform/Base/CutJson.h"

namespace ravo {
namespace {

/// Small enough for the parser's buffers to stay in the processor's cache.
constexpr std::size_t runSize = 12 * 1024;

/// Steps through the punctuation of JSON text, passing over the contents of its strings.
class Punctuation {
public:
    explicit Punctuation(std::string_view text) : m_text(text) {}

    /// Goes to the next bracket, brace or comma. False at the end of the text.
    bool next() {
        while (++m_position < m_text.size()) {
            switch (mark()) {
            case '"':
                skipString();
                break;
            case '[':
            case '{':
                ++m_depth;
                return true;
            case ']':
            case '}':
                --m_depth;
                return true;
            case ',':
                return true;
            }
        }
        return false;
    }

    char mark() const { return m_text[m_position]; }
    std::size_t position() const { return m_position; }
    /// How many containers are open after the mark.
    std::ptrdiff_t depth() const { return m_depth; }
    /// As it is written, escapes and all. Before a member's value, this is its key.
    std::string_view lastString() const { return m_lastString; }

private:
    void skipString() {
        const std::size_t start = m_position + 1;
        const auto isEscaped = [this] { return (m_position - m_text.find_last_not_of('\\', m_position - 1)) % 2 == 0; };
        do
            m_position = std::min(m_text.find('"', m_position + 1), m_text.size());
        while (m_position < m_text.size() && isEscaped());
        m_lastString = m_text.substr(start, m_position - start);
    }

    std::string_view m_text;
    std::string_view m_lastString;
    std::size_t m_position = std::string_view::npos;
    std::ptrdiff_t m_depth = 0;
};

} // namespace

CutJson CutJson::around(QByteArrayView text, std::string_view key) {
    constexpr int listDepth = 2;
    Punctuation at({text.data(), std::size_t(text.size())});
    while (at.next() && !(at.mark() == '[' && at.depth() == listDepth && at.lastString() == key))
        continue;

    CutJson cut;
    const std::size_t listStart = at.position() + 1;
    for (std::size_t runStart = listStart; at.next();) {
        const bool endsList = at.depth() < listDepth;
        if (endsList || (at.mark() == ',' && at.depth() == listDepth && at.position() - runStart >= runSize)) {
            const QByteArrayView run = text.first(qsizetype(at.position())).sliced(qsizetype(runStart));
            // As a list of its own, an empty run would hide a stray comma.
            if (run.trimmed().isEmpty())
                break;
            cut.runs.push_back(run);
            runStart = at.position() + 1;
        }
        if (endsList) {
            cut.rest.append(text.first(qsizetype(listStart))).append(text.sliced(qsizetype(at.position())));
            return cut;
        }
    }
    return {text.toByteArray()};
}

QByteArray CutJson::list(std::size_t run) const {
    return QByteArray("[").append(runs[run]).append(']');
}

} // namespace ravo

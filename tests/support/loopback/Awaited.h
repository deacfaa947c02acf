#pragma once

#include "Platform/Base/Error.h"
#include "support/core/Testing.h"

namespace ravo {

/// Catches the end of an operation that reports to a `done` or a `failed` handler.
template <typename Result>
class Awaited {
public:
    auto done() {
        return [this](const Result& result) { m_result = result; };
    }
    auto failed() {
        return [this](const std::exception& error) { m_error = errorDescription(error); };
    }
    bool hasEnded() const { return m_result || m_error; }

    // Each runs the event loop until the operation has ended.
    Result result() {
        EXPECT_EQ(error(), "");
        return m_result.value_or(Result());
    }
    /// Empty if it succeeded.
    QString error() {
        EXPECT_TRUE(eventually([this] { return hasEnded(); }));
        return m_error.value_or("");
    }

private:
    std::optional<Result> m_result;
    std::optional<QString> m_error;
};

} // namespace ravo

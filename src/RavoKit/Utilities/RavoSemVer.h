#pragma once

#include "Platform/Base/JsonCoding.h"

// Versions of three numbers and the rule for the next one. Any thread.

namespace ravo {

enum class RavoVersionBumpKind { build, patch, minor, major };
std::span<const EnumName<RavoVersionBumpKind>> enumTable(RavoVersionBumpKind);

class RavoSemVerError : public Error {
public:
    enum class Kind { invalidFormat, downgradeNotAllowed, multiStepJumpBlocked, unexpectedBumpKind };

    RavoSemVerError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

/// A version of three numbers, and the suite's rule for going from one to the next.
struct RavoSemVer {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;

    RavoSemVer() = default;
    /// Negative numbers become 0.
    RavoSemVer(std::int64_t major, std::int64_t minor, std::int64_t patch);

    /// Takes "1.2.3" or "v1.2.3", but no suffix.
    static std::optional<RavoSemVer> parsing(const QString& text);
    /// The same, but throws RavoSemVerError.
    static RavoSemVer parse(const QString& text);

    QString description() const;
    RavoSemVer bumped(RavoVersionBumpKind kind) const;

    /// Throws RavoSemVerError unless `to` is exactly one step of that kind after `from`.
    static void validateTransition(const RavoSemVer& from, const RavoSemVer& to, RavoVersionBumpKind kind);

    friend auto operator<=>(
        const RavoSemVer&, const RavoSemVer&) = default; // NOLINT(modernize-use-nullptr): a false alarm

    static constexpr auto jsonFields() {
        return std::tuple{jsonField("major", &RavoSemVer::major), jsonField("minor", &RavoSemVer::minor),
            jsonField("patch", &RavoSemVer::patch)};
    }
};

} // namespace ravo

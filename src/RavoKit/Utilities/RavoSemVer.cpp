/*
 * Parses, prints and steps versions of three numbers, and judges whether one version may follow
 * another. The judgement rests on stepping: the old version is bumped by the requested kind and
 * the result must equal the new one. Only when that fails are the numbers compared one by one, to
 * choose which error to throw.
 */
#include "RavoKit/Utilities/RavoSemVer.h"

#include "Platform/Base/Numbers.h"
#include "Platform/Base/Text.h"

namespace ravo {
namespace {

constexpr EnumName<RavoVersionBumpKind> bumpKinds[] = {
    {RavoVersionBumpKind::build, "build"},
    {RavoVersionBumpKind::patch, "patch"},
    {RavoVersionBumpKind::minor, "minor"},
    {RavoVersionBumpKind::major, "major"},
};

// Stops at the largest value instead of overflowing, so a step from there gives the same number
// again.
std::int64_t next(std::int64_t number) {
    return saturatingAdd(number, 1);
}

/// Whether the most significant number that differs rises by more than one.
bool skipsAVersion(const RavoSemVer& from, const RavoSemVer& to) {
    // Numbers below the first that differs are not looked at: 1.2.3 to 3.0.0 skips a version,
    // since 3 > 2, but 1.2.3 to 2.5.0 does not.
    if (to.major != from.major)
        return to.major > next(from.major);
    if (to.minor != from.minor)
        return to.minor > next(from.minor);
    return to.patch > next(from.patch);
}

} // namespace

std::span<const EnumName<RavoVersionBumpKind>> enumTable(RavoVersionBumpKind) {
    return bumpKinds;
}

RavoSemVer::RavoSemVer(std::int64_t major, std::int64_t minor, std::int64_t patch)
    : major(std::max<std::int64_t>(major, 0)),
      minor(std::max<std::int64_t>(minor, 0)),
      patch(std::max<std::int64_t>(patch, 0)) {}

std::optional<RavoSemVer> RavoSemVer::parsing(const QString& text) {
    QString bare = text.trimmed();
    if (bare.startsWith(u'v', Qt::CaseInsensitive))
        bare.remove(0, 1);
    std::vector<std::int64_t> numbers;
    // A piece that is no number becomes -1, so one check below turns away both bad and negative
    // pieces. "1.2" fails on its count, and "1.2.3-beta" on its last piece.
    for (const QString& piece : bare.split(u'.'))
        numbers.push_back(parseInt(piece).value_or(-1));
    if (numbers.size() != 3 || std::ranges::min(numbers) < 0)
        return std::nullopt;
    return RavoSemVer(numbers[0], numbers[1], numbers[2]);
}

RavoSemVer RavoSemVer::parse(const QString& text) {
    if (const auto version = parsing(text))
        return *version;
    throw RavoSemVerError(RavoSemVerError::Kind::invalidFormat,
        formatText("Invalid SemVer 2.0.0 string: '{}' (expected MAJOR.MINOR.PATCH).", text));
}

QString RavoSemVer::description() const {
    return formatText("{}.{}.{}", major, minor, patch);
}

// A step sets the lower numbers to 0: a minor bump of 1.2.3 gives 1.3.0. A build bump returns the
// version unchanged, as it holds no build number.
RavoSemVer RavoSemVer::bumped(RavoVersionBumpKind kind) const {
    switch (kind) {
    case RavoVersionBumpKind::major:
        return {next(major), 0, 0};
    case RavoVersionBumpKind::minor:
        return {major, next(minor), 0};
    case RavoVersionBumpKind::patch:
        return {major, minor, next(patch)};
    case RavoVersionBumpKind::build:
        break;
    }
    return {major, minor, patch};
}

void RavoSemVer::validateTransition(const RavoSemVer& from, const RavoSemVer& to, RavoVersionBumpKind kind) {
    using Kind = RavoSemVerError::Kind;
    const QString transition = from.description() + " -> " + to.description();
    // This comes first because the later checks look only for rises, and would report a downgrade
    // as a mismatched bump.
    if (to < from)
        throw RavoSemVerError(Kind::downgradeNotAllowed, formatText("Version downgrade blocked: {}.", transition));
    // For a build bump this accepts only an unchanged version.
    if (to == from.bumped(kind))
        return;
    if (skipsAVersion(from, to)) {
        throw RavoSemVerError(Kind::multiStepJumpBlocked,
            formatText(
                "Multi-step version jump blocked by Quenlo policy: {}. Only +1 increments are permitted.", transition));
    }
    // Left here are single rises of another kind, such as 1.2.3 to 1.3.0 when a patch was asked
    // for, and unchanged versions when a number had to rise.
    throw RavoSemVerError(Kind::unexpectedBumpKind,
        formatText("Transition {} does not match requested '{}' bump.", transition, rawValue(kind)));
}

} // namespace ravo

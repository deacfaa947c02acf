#pragma once

#include "Platform/Base/FilePath.h"

#include <vector>

namespace ravo {

/// The private file in which all the suite's apps keep one access token for each gateway, and its mirror for an
/// earlier app. Nothing is cached. Any thread.
class AccountTokenFile {
public:
    /// Without an account folder, the environment or the usual places decide.
    AccountTokenFile(const std::optional<FilePath>& accountDirectory, const std::optional<FilePath>& legacyDirectory);

    /// Not blank, and safe to put in a header once trimmed.
    static bool isWellFormed(const QString& token);

    std::optional<QString> token(const QString& gateway) const;
    /// False unless this is the token that will be read from now on.
    bool save(const QString& gateway, const QString& token) const;
    /// False if a token can still be read.
    bool clear(const QString& gateway) const;

private:
    /// In the order of reading.
    std::vector<FilePath> m_files;
};

} // namespace ravo

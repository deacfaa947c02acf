#pragma once

#include "Platform/Base/Bundle.h"

namespace ravo::RavoBinaryLocator {

/// Looks for a tool in the bundle, the extra folders, the usual system folders and along PATH. Any thread.
std::optional<FilePath> locate(const QString& name, const Bundle& bundle = Bundle::main(),
    const std::vector<FilePath>& extraSearchDirectories = {});

} // namespace ravo::RavoBinaryLocator

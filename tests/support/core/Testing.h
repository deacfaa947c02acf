#pragma once

// What every test includes: the framework, readable failure messages, and ways to wait.

#include "Platform/Base/Date.h"
#include "Platform/Base/Json.h"
#include "support/core/TestFiles.h"

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);

namespace ravo {

void PrintTo(const FilePath& path, std::ostream* stream);
void PrintTo(const Json& json, std::ostream* stream);

/// Runs what is already waiting in the event loop, and whatever that posts.
void processEvents();

/// Runs the event loop until the condition holds. The limit is generous because it only bounds a failure.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Seconds limit = Seconds(30));

/// Puts back, before the next case of this process begins, what this one changed of the desktop that they share.
/// Repeated requests with the same name are made once.
void restoreBeforeNextCase(const QString& name, std::function<void()> restore);
/// Runs what restoreBeforeNextCase asked for. The test program calls this as each case begins.
void restoreWhatEarlierCasesChanged();

} // namespace ravo

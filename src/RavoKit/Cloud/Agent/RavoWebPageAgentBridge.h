#pragma once

// Gives an agent eyes and hands on a page in the host's web view. Each script is one expression whose value is a JSON
// text. A target is a reference from the last snapshot ("@e3"), "text=" and an element's words, or a CSS selector.
// An empty label is none. Pure functions, for any thread.

#include <QString>

namespace ravo::RavoWebPageAgentBridge {

/// The mode is "forms", "buttons" or "links"; any other lists everything. With `diff`, a page that has been seen
/// before reports only what has changed.
QString snapshotScript(int maxNodes, int maxTextChars, const QString& mode, bool diff);
/// Keeps the end of a text that is too long.
QString extractTextScript(int maxChars);
QString inspectTargetScript(const QString& target);
QString clickScript(const QString& target, const QString& label = {});
/// A target that is not found, unless it is a reference, stands for the page's message composer.
QString fillScript(const QString& target, const QString& value, const QString& label = {});
QString pressKeyScript(const QString& key);
/// The direction is "top", "bottom" or "up"; any other is down.
QString scrollScript(const QString& direction, int amount);

/// Whether acting on this might send, pay, order, delete, block, report or transfer something.
bool isRiskyAction(const QString& target, const QString& label = {}, const QString& resolvedElementText = {});

/// A snapshot's result as the agent reads it. Anything but a JSON object comes back unchanged.
QString formatCompactSnapshot(const QString& json);

QString jsonStringLiteral(const QString& text);

} // namespace ravo::RavoWebPageAgentBridge

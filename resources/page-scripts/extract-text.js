// The end of the page's text, where a conversation has its latest messages. Arguments: maxChars.

function run() {
  const lines = textLines('#main, main, [role="main"], .messages-layout, [data-testid="conversation-panel-messages"]');
  return { ok: true, ...pageIdentity(), text: tail(lines.join("\n"), maxChars) };
}

// Arguments: target, value, label.

const composers = [
  'footer [contenteditable="true"][role="textbox"]',
  '[data-testid="conversation-compose-box-input"]',
  "#editable-message-text",
  '[role="textbox"][contenteditable="true"]',
  "textarea",
  'input[type="text"]',
  'input[type="search"]',
];

// A reference names one field, so a stale one must not lead to typing into another.
function findField() {
  const element = resolveTarget(target);
  if (element || target.startsWith("@")) return element;
  return composers.map((selector) => document.querySelector(selector)).find(Boolean);
}

function fillEditable(element) {
  let event;
  try {
    getSelection().selectAllChildren(element);
    if (document.execCommand("insertText", false, value)) return;
    event = new InputEvent("input", { bubbles: true, inputType: "insertText", data: value });
  } catch {
    event = new Event("input", { bubbles: true });
  }
  element.textContent = value;
  element.dispatchEvent(event);
}

// Frameworks shadow `value` on the element itself, and ignore an event after a change that they have seen made.
function fillControl(element) {
  const { prototype } = element.matches("input") ? HTMLInputElement : HTMLTextAreaElement;
  const setter = Object.getOwnPropertyDescriptor(prototype, "value")?.set;
  if (setter) setter.call(element, value);
  else element.value = value;
  for (const type of ["input", "change"]) element.dispatchEvent(new Event(type, { bubbles: true }));
}

function run() {
  const element = findField();
  if (!element) return { ok: false, error: "Input element not found: " + target };

  bringIntoView(element, { block: "center" });
  highlight(element, label || "Draft");
  const tag = element.tagName.toLowerCase();
  const isControl = element.matches("input, textarea");
  if (!isControl && !element.isContentEditable) return { ok: false, error: `Target is not an editable field (${tag})` };
  try {
    (isControl ? fillControl : fillEditable)(element);
    return { ok: true, mode: isControl ? tag : "contenteditable", length: value.length };
  } catch (error) {
    return { ok: false, error: String(error) };
  }
}

// Lists what can be acted on, and what the page says. Arguments: maxNodes, maxTextChars, mode, diff.

const selectors = new Map([
  ["all", 'a[href], button, input, textarea, select, [role="button"], [role="textbox"], [role="listitem"], ' +
    '[role="row"], [contenteditable="true"], [tabindex="0"]'],
  ["forms", 'input, textarea, select, [role="textbox"], [contenteditable="true"], button[type="submit"]'],
  ["buttons", 'button, [role="button"], input[type="submit"], input[type="button"]'],
  ["links", "a[href]"],
]);
const enoughRoots = 40;

function searchRoots() {
  const roots = [document];
  for (let index = 0; index < roots.length && roots.length < enoughRoots; index++) {
    for (const element of roots[index].querySelectorAll("*")) {
      if (element.shadowRoot) roots.push(element.shadowRoot);
    }
  }
  return roots;
}

function isVisible(element) {
  const style = getComputedStyle(element);
  if (style.display === "none" || style.visibility === "hidden" || style.opacity === "0") return false;
  const box = element.getBoundingClientRect();
  return box.width > 1 && box.height > 1;
}

function kindOf(element) {
  const role = element.getAttribute("role");
  if (element.isContentEditable || role === "textbox") return "textbox";
  if (role === "button") return "button";
  const type = element.matches("input") && element.getAttribute("type");
  return type ? "input:" + type.toLowerCase() : element.tagName.toLowerCase();
}

function labelOf(element) {
  return (
    cleaned(element.getAttribute("aria-label") || element.getAttribute("title"), 80) ||
    cleaned(element.innerText || element.textContent, 90) ||
    cleaned(element.getAttribute("placeholder"), 60) ||
    cleaned(element.getAttribute("data-testid"), 80)
  );
}

function shownValue(element) {
  if (!element.matches("input, textarea, select")) return "";
  if (element.type === "password") return element.value ? "••••" : "";
  return cleaned(element.value, 60);
}

function elementLine(reference, element, label) {
  const value = shownValue(element);
  const isDisabled = element.disabled || element.getAttribute("aria-disabled") === "true";
  const details = [label && `"${label}"`, value && `val="${value}"`, isDisabled && "(disabled)"];
  return [reference, `[${kindOf(element)}]`, ...details.filter(Boolean)].join(" ");
}

function listElements() {
  const references = (window.__ravoRefMap = new Map());
  const selector = selectors.get(mode) || selectors.get("all");
  const lines = [];
  for (const element of searchRoots().flatMap((root) => [...root.querySelectorAll(selector)])) {
    if (lines.length === maxNodes) break;
    if (!isVisible(element)) continue;
    const label = labelOf(element);
    if (!label && !element.isContentEditable && !element.matches("input, textarea")) continue;
    const reference = "@e" + (lines.length + 1);
    references.set(reference, element);
    lines.push(elementLine(reference, element, label));
  }
  return lines;
}

function without(items, others) {
  const known = new Set(others);
  return items.filter((item) => !known.has(item));
}

function difference(current, previous) {
  const addedElements = without(current.elements, previous.elements);
  const removedCount = new Set(without(previous.elements, current.elements)).size;
  const addedText = tail(without(current.lines, previous.lines).join("\n"), maxTextChars);
  const unchanged = !addedElements.length && !removedCount && !addedText && current.title === previous.title;
  return { isDiff: true, unchanged, addedElements, removedCount, addedText };
}

function whole({ elements, lines }) {
  const text = lines.join("\n");
  const shown = text.length > maxTextChars ? head(text, maxTextChars) + "\n…[truncated]" : text;
  return { isDiff: false, elements, text: shown };
}

function run() {
  const previous = window.__ravoLastSnapshot;
  const current = { ...pageIdentity(), elements: listElements(), lines: textLines('main, [role="main"], #main') };
  window.__ravoLastSnapshot = current;
  const content = diff && previous?.url === current.url ? difference(current, previous) : whole(current);
  return { ok: true, ...pageIdentity(), nodeCount: current.elements.length, ...content };
}

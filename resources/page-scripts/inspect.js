// Describes an element without touching it. Arguments: target.

function run() {
  const element = resolveTarget(target);
  if (!element) return { ok: false, found: false, label: "" };
  const names = ["aria-label", "title", "data-testid"].map((attribute) => element.getAttribute(attribute));
  const label = [...names, head(element.innerText || "", 80)].filter(Boolean).join(" ");
  return { ok: true, found: true, tag: element.tagName.toLowerCase(), label };
}

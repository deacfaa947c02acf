// Arguments: target, label.

function run() {
  const element = resolveTarget(target);
  if (!element) return { ok: false, error: "Target not found: " + target };

  bringIntoView(element, { block: "center", inline: "center" });
  const clicked = head(collapsed(element.getAttribute("aria-label") || element.innerText || element.tagName), 80);
  highlight(element, label || clicked || "Click");
  try {
    element.click();
    return { ok: true, clicked };
  } catch (error) {
    return { ok: false, error: String(error) };
  }
}

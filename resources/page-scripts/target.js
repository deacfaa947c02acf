// Finding the element that an agent means.

const controls = 'a, button, [role="button"]';

function matchText(element) {
  return collapsed(element.innerText || element.getAttribute("aria-label")).toLowerCase();
}

function findByText(needle) {
  let best = null;
  for (const candidate of document.querySelectorAll(controls + ', [role="listitem"], [role="row"], span, div')) {
    const text = matchText(candidate);
    if (!text || !text.includes(needle)) continue;
    if (text === needle) return candidate;
    if (!best || text.length < (best.innerText || "").length) best = candidate;
  }
  return best;
}

// A wrapper comes before its button in the document, but a click on it would not reach the button.
function controlWithin(element) {
  if (!element?.matches("div, span")) return element;
  const text = matchText(element);
  return [...element.querySelectorAll(controls)].find((control) => matchText(control) === text) || element;
}

function resolveTarget(name) {
  if (!name) return null;
  if (name.startsWith("@")) {
    const element = window.__ravoRefMap?.get?.(name.replace(/^@(\d+)$/, "@e$1"));
    return element?.isConnected ? element : null;
  }
  if (/^text=/i.test(name)) return controlWithin(findByText(name.slice("text=".length).trim().toLowerCase()));
  try {
    return document.querySelector(name);
  } catch {
    return null;
  }
}

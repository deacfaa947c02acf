// Reading a page's words.

function collapsed(text) {
  return String(text || "").replace(/\s+/g, " ").trim();
}

// These two never leave half of a surrogate pair, which the host's JSON reader would refuse.
function head(text, length) {
  return text.slice(0, length).replace(/[\uD800-\uDBFF]$/, "");
}

function tail(text, length) {
  return text.slice(-length).replace(/^[\uDC00-\uDFFF]/, "");
}

function cleaned(text, limit) {
  const words = collapsed(text);
  return words.length > limit ? head(words, limit) + "…" : words;
}

function textLines(selector) {
  const source = document.querySelector(selector) || document.body;
  return (source?.innerText || "").split(/[\r\n]+/).map(collapsed).filter(Boolean);
}

function pageIdentity() {
  return { title: document.title || "", url: location.href || "" };
}

// Showing the user where the agent acts. None of it may keep the action from happening.

function attempt(action) {
  try {
    action();
  } catch {}
}

function bringIntoView(element, alignment) {
  attempt(() => element.scrollIntoView({ ...alignment, behavior: "instant" }));
  attempt(() => element.focus());
}

function styledBox(style) {
  const box = document.createElement("div");
  Object.assign(box.style, style);
  return box;
}

function badgePill(badge) {
  const pill = styledBox({
    position: "absolute",
    left: "0",
    top: "-22px",
    padding: "2px 8px",
    font: "bold 10px system-ui, sans-serif",
    whiteSpace: "nowrap",
    color: "#38E8FF",
    background: "#071921",
    border: "1px solid #38E8FF",
    borderRadius: "999px",
  });
  pill.textContent = "AI · " + head(badge, 36);
  return pill;
}

function highlight(element, badge) {
  const ringId = "__ravoAgentHighlightRing";
  const margin = 3;
  attempt(() => {
    const box = element.getBoundingClientRect();
    if (box.width < 2 || box.height < 2) return;
    document.getElementById(ringId)?.remove();

    const ring = styledBox({
      position: "fixed",
      boxSizing: "border-box",
      left: Math.max(0, box.left - margin) + "px",
      top: Math.max(0, box.top - margin) + "px",
      width: box.width + 2 * margin + "px",
      height: box.height + 2 * margin + "px",
      border: "2px solid #38E8FF",
      borderRadius: "8px",
      boxShadow: "0 0 12px rgba(56, 232, 255, 0.5), 0 4px 16px rgba(0, 0, 0, 0.35)",
      pointerEvents: "none",
      zIndex: "2147483647",
      transition: "opacity 0.35s",
    });
    ring.id = ringId;
    // In a shadow root, or the badge's words would count as the page's own and could be found as a target.
    ring.attachShadow({ mode: "open" }).append(badgePill(badge));
    document.body.append(ring);
    setTimeout(() => (ring.style.opacity = "0"), 1250);
    setTimeout(() => ring.remove(), 1650);
  });
}

// Arguments: direction, amount.

const containerSelector = '[data-testid="conversation-panel-messages"], .MessageList, [role="main"], main';

function canScroll(element) {
  const { overflowY } = getComputedStyle(element);
  return element.scrollHeight > element.clientHeight && overflowY !== "visible" && overflowY !== "clip";
}

function destination(scroller) {
  if (direction === "top") return 0;
  if (direction === "bottom") return scroller.scrollHeight;
  return scroller.scrollTop + (direction === "up" ? -amount : amount);
}

function run() {
  const containers = document.querySelectorAll(containerSelector);
  const scroller = [...containers].find(canScroll) || document.scrollingElement || document.documentElement;
  if (!scroller) return { ok: false, error: "No scrollable container" };

  scroller.scrollTo({ top: destination(scroller), behavior: "instant" });
  const range = Math.max(1, scroller.scrollHeight - scroller.clientHeight);
  return { ok: true, direction, progressPercent: Math.round((100 * scroller.scrollTop) / range) };
}

// Arguments: key.

function run() {
  const element = document.activeElement || document.body;
  for (const type of ["keydown", "keypress", "keyup"]) {
    element?.dispatchEvent(new KeyboardEvent(type, { key, code: key, bubbles: true, cancelable: true }));
  }
  return { ok: true, key };
}

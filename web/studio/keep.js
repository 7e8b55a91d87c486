// A teacher's unsaved work in the browser's local storage: the edited source
// of each course file that differs from the built-in one, and the file and
// profile last open. Nothing leaves the browser.
const PREFIX = "rhetoric.studio.";

function read(key) {
  try { return localStorage.getItem(PREFIX + key); } catch { return null; }
}
function write(key, value) {
  try {
    if (value === null) localStorage.removeItem(PREFIX + key);
    else localStorage.setItem(PREFIX + key, value);
  } catch { /* private mode, or full: the work stays in the page */ }
}

export const keep = {
  edit: (name) => read("source." + name),
  setEdit: (name, text) => write("source." + name, text),
  dropEdit: (name) => write("source." + name, null),
  setting: (key, fallback) => read(key) ?? fallback,
  setSetting: (key, value) => write(key, String(value)),
};

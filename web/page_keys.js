// The PC keys of the browser's keyboard, shared by the tutorial's page and
// the studio: a keyboard event's key as the PC keyboard names it, and a key
// pressed into a program by that name (the program presses it through the
// system's one key table, hosts/us_keyboard.cpp).
"use strict";

const pageKeys = (() => {
  // The browser's names of the keys that have no character, as the PC keyboard names them.
  const KEY_NAMES = {
    Escape: "Esc", Enter: "Enter", Tab: "Tab", Backspace: "Backspace", " ": "Space",
    ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
    PageUp: "PgUp", PageDown: "PgDn", Home: "Home", End: "End",
    F1: "F1", F2: "F2", F3: "F3", F4: "F4", F6: "F6", F7: "F7", F8: "F8", F9: "F9", F10: "F10",
  };  // F5 (reload), F11 (full screen) and F12 stay the browser's

  // The PC key of a keyboard event: a character as typed, or a named key; null for none.
  function keyName(event) {
    if (KEY_NAMES[event.key]) return KEY_NAMES[event.key];
    if (event.key.length === 1 && event.key >= " " && event.key <= "~") return event.key;
    return null;
  }

  // A key that finds the program's buffer full is lost, as on the PC.
  function press(program, name) {
    const at = program._web_key_name();
    const bytes = [...name].map((c) => c.charCodeAt(0)).slice(0, 15);
    program.HEAPU8.set([...bytes, 0], at);
    program._web_key_named();
  }

  return { keyName, press };
})();

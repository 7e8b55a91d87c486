// 试一试: the tutorial itself in the page, with the teacher's course files in
// place of the built-in ones, started by the engine at a menu entry and topic
// (its command tail "visit ENTRY ROW"), with its sound. Esc comes back to the
// editor and halts the program.
import { programFactory, siteFile } from "./files.js";

let running = null;

export function trying() { return !!running; }

export function stopTrying() {
  if (!running) return;
  running.stop();
  running = null;
}

// files: { "learn1.dat": bytes } to use instead of the built-in ones.
export async function tryIt({ profile, entry, row, files, overlay, screen, onClose }) {
  stopTrying();
  const name = "rhetoric_" + profile;
  const create = await programFactory(name);
  const context = screen.getContext("2d");
  let live = true;
  const program = await create({
    wasmBinary: await siteFile(name + ".wasm"),
    rhetoricPresent(pointer, width, height) {
      if (!live) return;
      if (!width) { context.fillRect(0, 0, screen.width, screen.height); return; }
      if (screen.width !== width || screen.height !== height) { screen.width = width; screen.height = height; }
      context.putImageData(new ImageData(new Uint8ClampedArray(program.HEAPU8.buffer, pointer, width * height * 4).slice(), width, height), 0, 0);
    },
    async rhetoricOpenData(names) {
      for (const file of names) {
        try {
          program.FS.writeFile("/" + file, files[file] || await siteFile("data/" + file));
        } catch { /* the program names a missing file itself */ }
      }
    },
    rhetoricSpeaker: (hz) => { if (live) pageSound.speaker(hz); },
    rhetoricBell: () => { if (live) pageSound.bell(); },
    rhetoricStopped() { if (live) close(); },
    print: () => {},
    printErr: (text) => console.warn(text),
  });
  function close() {
    live = false;
    program.rhetoricStopAsked = true;  // the program halts at its next wait: a melody or a blinking verdict ends
    pageSound.speaker(0);
    running = null;
    overlay.hidden = true;
    window.removeEventListener("keydown", onKey, true);
    onClose();
  }
  function onKey(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    event.stopPropagation();
    pageSound.start();
    if (event.key === "Escape") { close(); return; }
    const key = pageKeys.keyName(event);
    if (key) pageKeys.press(program, key);
  }
  running = { stop: close };
  overlay.hidden = false;
  window.addEventListener("keydown", onKey, true);
  window.rhetoricProgram = program;  // for the tests: its rhetoricWaitingForKey says it is idle
  screen.focus();
  program.callMain(["visit", String(entry), String(row)]);
}

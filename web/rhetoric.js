// The page of the tutorial: loads the program of the chosen display profile,
// hands it the data files it asks for, shows its screen (screen.js), passes
// it the keys of the PC keyboard, and sounds its speaker (page_sound.js).
"use strict";

const params = new URLSearchParams(location.search);
const profile = params.get("profile") === "mono" ? "mono" : "color";
const message = document.getElementById("message");
const view = pageScreen.view;
let program = null;

function say(text) { captions.set(message, text); }

// ---- keys ----
// Keys wait while the files the program reads after a key are still on their way.
let laterFiles = null;
const heldKeys = [];

function press(name) {
  if (!program) return false;
  pageSound.start();
  if (laterFiles) {
    heldKeys.push(name);
    return true;
  }
  pageKeys.press(program, name);
  return true;
}

// Keys go to the program while the page has them: not while a control of the page (the volume, a link) has the focus.
function keysAreOurs() {
  const at = document.activeElement;
  return !at || at === document.body || at === view || at.closest("#keys");
}

window.addEventListener("keydown", (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey || !keysAreOurs()) return;
  const name = pageKeys.keyName(event);
  if (name && press(name)) event.preventDefault();
});
view.addEventListener("pointerdown", () => { pageSound.start(); view.focus(); });
for (const button of document.querySelectorAll("#keys button")) {
  button.addEventListener("click", () => { press(button.dataset.key); view.focus(); });
}

// ---- the page's controls ----
const muteButton = document.getElementById("mute");
const volumeSlider = document.getElementById("volume");
function showSound() {
  captions.set(muteButton, pageSound.muted() ? "开启声音" : "静音");
  muteButton.setAttribute("aria-pressed", String(pageSound.muted()));
  volumeSlider.value = String(pageSound.volume());
}
muteButton.addEventListener("click", () => {
  pageSound.setMuted(!pageSound.muted());
  showSound();
  view.focus();
});
volumeSlider.addEventListener("input", () => {
  pageSound.setVolume(Number(volumeSlider.value));
});
showSound();

document.getElementById("full").addEventListener("click", () => {
  const stage = document.getElementById("stage");
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen();
  view.focus();
});
const switchLink = document.getElementById("switch");
switchLink.href = profile === "mono" ? "?profile=color" : "?profile=mono";
captions.set(switchLink, profile === "mono" ? "彩色显示" : "单色显示");

// The licence and the fonts' notices, read when they are opened.
document.getElementById("notices").addEventListener("toggle", async (event) => {
  const text = document.getElementById("notices-text");
  if (!event.target.open || text.textContent) return;
  try {
    text.textContent = window.rhetoricEmbedded ? window.rhetoricEmbedded.notices()
                                               : await (await fetch("notices.txt")).text();
  } catch (error) {
    text.textContent = "notices.txt: " + error.message;
  }
});

// ---- the program ----
// The message when index.html is opened straight from disk: browsers do not let
// such a page read the files beside it.
const FROM_DISK = "这个页面是直接从磁盘打开的，浏览器不允许它读取旁边的数据文件，所以无法开始。" +
  "请打开同一文件夹里的 rhetoric.html（单文件版，可以直接从磁盘打开），或者把整个文件夹放到网站服务器上，再用浏览器访问。";

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error("无法载入程序文件 " + src + "。"));
    document.body.appendChild(script);
  });
}

async function fetchBytes(name) {
  const response = await fetch(name).catch(() => null);
  if (!response || !response.ok) throw new Error("无法载入程序文件 " + name + "。");
  return new Uint8Array(await response.arrayBuffer());
}

// The files the program asks for, from the site beside the page.
async function fetchData(names) {
  const missing = [], files = {};
  await Promise.all(names.map(async (name) => {
    try {
      files[name] = await fetchBytes("data/" + name);  // the first ones preloaded by index.html
    } catch {
      missing.push(name);
    }
  }));
  return { files, missing: missing.sort() };
}

// Whether the page can read the files beside it (not so, from disk, in most browsers).
async function canFetch(name) {
  try {
    return (await fetch(name)).ok;
  } catch {
    return false;
  }
}

// The program's data for its host: written into its file system, the missing
// ones named. From the site, the program starts as soon as the files it reads
// before a key are there; the others (the course) follow, and keys wait for them.
async function openData(names, beforeAKey, embedded) {
  const write = ({ files }) => {
    for (const [name, bytes] of Object.entries(files)) program.FS.writeFile("/" + name, bytes);
  };
  const sayMissing = (missing) => say(missing.length ? "无法载入数据文件：" + missing.sort().join("、") + "。有关内容将无法显示。" : "");
  if (embedded) {
    write(embedded);
    sayMissing(embedded.missing);
    return;
  }
  const first = await fetchData(names.slice(0, beforeAKey));
  write(first);
  sayMissing(first.missing);
  laterFiles = fetchData(names.slice(beforeAKey)).then((later) => {
    write(later);
    sayMissing([...first.missing, ...later.missing]);
    laterFiles = null;
    for (const name of heldKeys.splice(0)) press(name);
    keepOfflineCopy();
  });
}

async function start() {
  if (typeof WebAssembly !== "object") {
    say("这个浏览器不支持 WebAssembly，无法运行本软件。请换用新版的浏览器。");
    return;
  }
  if (!window.rhetoricEmbedded && location.protocol === "file:" && !(await canFetch("manifest.json"))) {
    say(FROM_DISK);
    return;
  }
  let embedded = null, options = {};
  try {
    if (window.rhetoricEmbedded) {
      const opened = await window.rhetoricEmbedded.open(profile);
      embedded = { files: opened.files, missing: [] };
      options = { wasmBinary: opened.wasmBinary };
    } else {
      // The WebAssembly is fetched beside the script that would ask for it: one wait on a slow line, not two.
      const program = "rhetoric_" + profile;
      const [, wasm] = await Promise.all([loadScript(program + ".js"), fetchBytes(program + ".wasm")]);
      options = { wasmBinary: wasm };
    }
  } catch (error) {
    say(error.message);
    return;
  }
  try {
    program = await window["create_rhetoric_" + profile]({
      ...options,
      rhetoricPresent: (pointer, width, height) => pageScreen.present(program.HEAPU8, pointer, width, height),
      rhetoricSpeaker: pageSound.speaker,
      rhetoricBell: pageSound.bell,
      rhetoricOpenData: (names, beforeAKey) => openData(names, beforeAKey, embedded),
      rhetoricStopped: (status) => { pageSound.speaker(0); if (status === 0) say("谢谢使用，再见。刷新页面可以重新开始。"); },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
  } catch (error) {
    say("无法启动程序 rhetoric_" + profile + "：" + (error && error.message || error));
    return;
  }
  window.rhetoricProgram = program;  // for the page's tests: its rhetoricWaitingForKey says it is idle
  view.focus();
  program.callMain([]);
}

// A site served over the network keeps its files for the times it is not
// (sw.js); asked once the program has all its files, so that copying the site
// does not share a slow line with them.
function keepOfflineCopy() {
  if (window.rhetoricEmbedded || location.protocol === "file:" || !("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline copy: " + error));
}

start();

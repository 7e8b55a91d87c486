// The page of the tutorial: loads the program of the chosen display profile
// and its data files, draws its screen on the canvas, hands it the keys it
// uses (and no others), and sounds its speaker through Web Audio.
"use strict";

const DATA_FILES = [
  "engbase.dat", "hz16.dat", "hz24.dat", "sound1.dat", "sound2.dat",
  "learn1.dat", "learn2.dat", "learn3.dat", "learn4.dat",
  "train21.dat", "train22.dat", "train23.dat", "train24.dat",
  "train11.dat", "train12.dat", "train13.dat", "train14.dat",
];

// KeyboardEvent.code to the PC's scan code and the character codes without and with Shift.
// Only the keys the tutorial uses are taken from the browser; all others keep their usual meaning.
const KEYS = {
  Escape: [1, 27, 27], Enter: [28, 13, 13], NumpadEnter: [28, 13, 13], F1: [59, 0, 0],
  ArrowUp: [72, 0, 0], ArrowDown: [80, 0, 0], ArrowLeft: [75, 0, 0], ArrowRight: [77, 0, 0],
  PageUp: [73, 0, 0], PageDown: [81, 0, 0],
};
const LETTER_SCANS = "qwertyuiop|asdfghjkl|zxcvbnm";  // rows starting at scan codes 16, 30, 44
for (const [row, base] of LETTER_SCANS.split("|").map((r, i) => [r, [16, 30, 44][i]])) {
  [...row].forEach((ch, i) => {
    KEYS["Key" + ch.toUpperCase()] = [base + i, ch.charCodeAt(0), ch.toUpperCase().charCodeAt(0)];
  });
}

const params = new URLSearchParams(location.search);
const profile = params.get("profile") === "mono" ? "mono" : "color";
const canvas = document.getElementById("canvas");
const context = canvas.getContext("2d");
const message = document.getElementById("message");
let program = null;

function say(text) { message.textContent = text; }

// ---- sound ----
let audio = null, oscillator = null, gain = null, muted = false, speakerHz = 0;

function startAudio() {
  if (audio) { audio.resume(); return; }
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (!AudioContext) return;
  audio = new AudioContext();
  gain = audio.createGain();
  gain.gain.value = 0;
  gain.connect(audio.destination);
  oscillator = audio.createOscillator();
  oscillator.type = "square";
  oscillator.connect(gain);
  oscillator.start();
}

function setSpeaker(hz) {
  speakerHz = hz;
  if (!audio) return;
  const t = audio.currentTime;
  if (hz > 0) oscillator.frequency.setValueAtTime(hz, t);
  gain.gain.cancelScheduledValues(t);
  gain.gain.setTargetAtTime(hz > 0 && !muted ? 0.08 : 0, t, 0.002);  // a 2 ms ramp: no clicks
}

function bell() {
  if (!audio || muted) return;
  const beep = audio.createOscillator(), level = audio.createGain();
  beep.type = "square";
  beep.frequency.value = 896;
  level.gain.value = 0.06;
  beep.connect(level).connect(audio.destination);
  beep.start();
  beep.stop(audio.currentTime + 0.15);
}

// ---- keys ----
function press(code, shift) {
  const key = KEYS[code];
  if (!key || !program) return false;
  startAudio();
  program._web_key_press(key[0], shift ? key[2] : key[1]);
  return true;
}

window.addEventListener("keydown", (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  if (KEYS[event.code] && press(event.code, event.shiftKey)) event.preventDefault();
});
canvas.addEventListener("pointerdown", () => { startAudio(); canvas.focus(); });
for (const button of document.querySelectorAll("#keys button")) {
  button.addEventListener("click", () => { press(button.dataset.key, false); canvas.focus(); });
}
document.getElementById("mute").addEventListener("click", (event) => {
  muted = !muted;
  event.target.textContent = muted ? "开启声音" : "静音";
  startAudio();
  setSpeaker(speakerHz);
});
document.getElementById("full").addEventListener("click", () => {
  const screen = document.getElementById("screen");
  if (document.fullscreenElement) document.exitFullscreen();
  else if (screen.requestFullscreen) screen.requestFullscreen();
});
const switchLink = document.getElementById("switch");
switchLink.href = profile === "mono" ? "?profile=color" : "?profile=mono";
switchLink.textContent = profile === "mono" ? "彩色显示" : "单色显示";

// ---- the program ----
function present(pointer, width, height) {
  if (width === 0) {
    context.fillStyle = "#000";
    context.fillRect(0, 0, canvas.width, canvas.height);
    return;
  }
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const pixels = new Uint8ClampedArray(program.HEAPU8.buffer, pointer, width * height * 4);
  context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
}

async function fetchData() {
  const missing = [], files = {};
  await Promise.all(DATA_FILES.map(async (name) => {
    try {
      const response = await fetch("data/" + name);
      if (!response.ok) throw new Error(response.status);
      files[name] = new Uint8Array(await response.arrayBuffer());
    } catch (error) {
      missing.push(name);
    }
  }));
  return { files, missing: missing.sort() };
}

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

// The program and its data from the site beside the page.
async function openFromSite() {
  const { files, missing } = await fetchData();
  if (location.protocol === "file:" && missing.length === DATA_FILES.length) throw new Error(FROM_DISK);
  await loadScript("rhetoric_" + profile + ".js");
  return { files, missing, options: {} };
}

// The program and its data carried inside the page itself (rhetoric.html).
async function openEmbedded() {
  const { files, wasmBinary } = await window.rhetoricEmbedded.open(profile);
  return { files, missing: [], options: { wasmBinary } };
}

async function start() {
  if (typeof WebAssembly !== "object") {
    say("这个浏览器不支持 WebAssembly，无法运行本软件。请换用新版的浏览器。");
    return;
  }
  let opened;
  try {
    opened = await (window.rhetoricEmbedded ? openEmbedded() : openFromSite());
  } catch (error) {
    say(error.message);
    return;
  }
  const { files, missing, options } = opened;
  const create = window["create_rhetoric_" + profile];
  program = await create({
    ...options,
    rhetoricPresent: present,
    rhetoricSpeaker: setSpeaker,
    rhetoricBell: bell,
    rhetoricStopped: () => { setSpeaker(0); say("谢谢使用，再见。刷新页面可以重新开始。"); },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });
  window.rhetoricProgram = program;  // for the page's tests: its rhetoricWaitingForKey says it is idle
  for (const [name, bytes] of Object.entries(files)) program.FS.writeFile("/" + name, bytes);
  say(missing.length ? "无法载入数据文件：" + missing.join("、") + "。有关内容将无法显示。" : "");
  canvas.focus();
  program.callMain([]);
}

// A site served over the network keeps its files for the times it is not (sw.js).
if (!window.rhetoricEmbedded && location.protocol !== "file:" && "serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline copy: " + error));
}

start();

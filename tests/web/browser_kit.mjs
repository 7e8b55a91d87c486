// What the browser tests share: the browser, the headless host's screenshots
// to compare with, a served site, and a small runner of named cases.
import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const require = createRequire(import.meta.url);
export const top = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
export const { chromium } = require(path.join(top, "web/node_modules/playwright-core"));
export const build = path.resolve(process.argv[2] || path.join(top, "build"));
export const results = { passed: 0, failed: 0 };

export function browserPath() {
  for (const name of [process.env.CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"])
    if (name && fs.existsSync(name)) return name;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// Decodes the 8-bit RGB PNGs the headless host writes (filter 0 rows only, as it writes them).
export function readPng(file) {
  const bytes = fs.readFileSync(file);
  let at = 8, width = 0, height = 0;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString("latin1", at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") { width = data.readUInt32BE(0); height = data.readUInt32BE(4); }
    if (type === "IDAT") idat.push(data);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  return { width, height, at: (x, y) => { const i = y * (width * 3 + 1) + 1 + x * 3; return [raw[i], raw[i + 1], raw[i + 2]]; } };
}

// The headless program's screen after the same keys.
export function headlessShot(keys, name, profile = "color") {
  const out = path.join(fs.mkdtempSync("/tmp/rhetoric-web-"), name);
  execFileSync(path.join(build, `rhetoric_${profile}_headless`),
               ["--data", path.join(build, "data"), "--keys", keys + " shot:" + out]);
  return readPng(out);
}

export async function test(name, body) {
  try {
    await body();
    results.passed++;
    console.log("ok   " + name);
  } catch (error) {
    results.failed++;
    console.log("FAIL " + name + ": " + (error && error.message || error));
  }
}

export function assert(condition, what) { if (!condition) throw new Error(what); }

export async function canvasPixel(page, x, y) {
  return page.evaluate(([px, py]) => Array.from(document.getElementById("canvas").getContext("2d").getImageData(px, py, 1, 1).data.slice(0, 3)), [x, y]);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(page, check, what, ms = 30000) {
  const start = Date.now();
  for (;;) {
    if (await check()) return Date.now() - start;
    if (Date.now() - start > ms) throw new Error("timed out waiting for " + what);
    await sleep(50);
  }
}

// Waits until the program waits for a key with nothing typed ahead: its screen is complete.
export async function idle(page) {
  await sleep(100);
  await waitFor(page, () => page.evaluate(() => !!(window.rhetoricProgram && window.rhetoricProgram.rhetoricWaitingForKey)),
                "the program to wait for a key", 30000);
  await sleep(50);
}

export const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// The pixels at the given positions of the canvas equal those of the headless screenshot.
export async function expectCanvasMatches(page, shot, points, what) {
  for (const [x, y] of points) {
    const got = await canvasPixel(page, x, y), want = shot.at(x, y);
    assert(same(got, want), `${what}: pixel (${x}, ${y}) is ${got}, the headless host shows ${want}`);
  }
}

// The whole canvas equals the headless screenshot, pixel for pixel.
export async function expectCanvasEquals(page, shot, what) {
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, rgba: Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data) };
  });
  assert(canvas.width === shot.width && canvas.height === shot.height,
         `${what}: the canvas is ${canvas.width} x ${canvas.height}, the headless screen ${shot.width} x ${shot.height}`);
  let differ = 0, first = null;
  for (let y = 0; y < shot.height; y++)
    for (let x = 0; x < shot.width; x++) {
      const i = 4 * (y * shot.width + x);
      if (!same(canvas.rgba.slice(i, i + 3), shot.at(x, y))) { differ++; first = first || [x, y]; }
    }
  assert(differ === 0, `${what}: ${differ} pixels differ from the headless host's, the first at (${first})`);
}

export const launchArgs = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];

// Firefox, from Debian's firefox-esr or FIREFOX, through puppeteer-core over WebDriver BiDi.
export function firefoxPath() {
  for (const name of [process.env.FIREFOX, "/usr/bin/firefox-esr", "/usr/bin/firefox"])
    if (name && fs.existsSync(name)) return name;
  return execFileSync("sh", ["-c", "command -v firefox-esr || command -v firefox"]).toString().trim();
}

export function launchFirefox() {
  const puppeteer = require(path.join(top, "web/node_modules/puppeteer-core"));
  return puppeteer.launch({ browser: "firefox", executablePath: firefoxPath(), headless: true,
                            extraPrefsFirefox: { "media.autoplay.default": 0 } });
}

export function launch() {
  return chromium.launch({ executablePath: browserPath(), headless: true, args: launchArgs });
}

// Serves dir on 127.0.0.1 until stop(); resolves once the server answers.
export async function serve(dir, port) {
  const server = spawn("python3", [path.join(top, "scripts/serve_site.py"), dir, String(port), "127.0.0.1"],
                       { stdio: "ignore" });
  const base = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; i++) {
    try { await fetch(base); break; } catch { await new Promise((resolve) => setTimeout(resolve, 100)); }
  }
  const exited = new Promise((resolve) => server.once("exit", resolve));
  return { base, stop: () => { server.kill(); return exited; } };
}

export function finish() {
  console.log(`${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed ? 1 : 0);
}

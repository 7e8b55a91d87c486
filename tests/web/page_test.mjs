// The page around the screen, in headless Chromium: its size at desktop and
// phone sizes and in full screen, every key of the PC keyboard, the captions
// drawn from the tutorial's own fonts (also with no Chinese system font), and
// the sound settings kept across the profile switch.
//   node tests/web/page_test.mjs BUILD_DIR
import fs from "node:fs";
import path from "node:path";
import { assert, browserPath, build, canvasPixel, chromium, expectCanvasEquals, finish, headlessShot, idle, launch, launchArgs, results,
         same, serve, sleep, test, waitFor } from "./browser_kit.mjs";

const site = path.join(build, "web");

async function rects(page) {
  return page.evaluate(() => {
    const box = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; };
    return { view: box("view"), keys: box("keys"), width: innerWidth, height: innerHeight };
  });
}

const inside = (r, width, height) => r.x >= 0 && r.y >= 0 && r.x + r.w <= width + 0.5 && r.y + r.h <= height + 0.5;
const apart = (a, b) => a.x + a.w <= b.x + 0.5 || b.x + b.w <= a.x + 0.5 || a.y + a.h <= b.y + 0.5 || b.y + b.h <= a.y + 0.5;
const fourByThree = (r) => Math.abs(r.w * 3 - r.h * 4) <= 4;

async function toMainMenu(page) {
  await page.waitForFunction(() => window.rhetoricProgram);
  await sleep(3200);  // the captions type for 2.8 s; keys before the melody are dropped
  await page.keyboard.press("Enter");
  await idle(page);
}

async function sizes(browser, base) {
  for (const [what, viewport, touch, check] of [
    ["a desktop window", { width: 1280, height: 800 }, false, (r) => r.view.h >= 560 && r.keys.y >= r.view.y + r.view.h - 0.5],
    ["a phone held upright", { width: 390, height: 844 }, true, (r) => r.view.w >= 388 && r.keys.y >= r.view.y + r.view.h - 0.5],
    ["a phone held sideways", { width: 844, height: 390 }, true, (r) => r.view.h >= 300 && r.keys.x >= r.view.x + r.view.w - 0.5],
  ]) {
    await test(`the screen is as large as fits at 4:3, the keys beside or below it: ${what}`, async () => {
      const context = await browser.newContext({ viewport, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 3 : 1 });
      const page = await context.newPage();
      await page.goto(base);
      await page.waitForFunction(() => window.rhetoricProgram);
      const r = await rects(page);
      assert(fourByThree(r.view), `the screen is ${r.view.w} x ${r.view.h}, not 4:3`);
      assert(inside(r.view, r.width, r.height) && inside(r.keys, r.width, r.height), "the screen or the keys leave the page: " + JSON.stringify(r));
      assert(apart(r.view, r.keys), "the keys cover the screen: " + JSON.stringify(r));
      assert(check(r), "the screen does not use the room: " + JSON.stringify(r));
      if (touch) assert(await page.isVisible(".for-touch") || viewport.height < 500, "a touch screen gets the touch hint");
      await context.close();
    });
  }

  await test("full screen keeps the screen at 4:3, with the keys in reach", async () => {
    const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
    const page = await context.newPage();
    await page.goto(base);
    await page.waitForFunction(() => window.rhetoricProgram);
    await page.click("#full");
    await waitFor(page, () => page.evaluate(() => document.fullscreenElement?.id === "stage"), "full screen");
    await sleep(300);
    const r = await rects(page);
    assert(fourByThree(r.view) && r.view.h >= 1000, `the screen is ${r.view.w} x ${r.view.h}`);
    assert(inside(r.keys, r.width, r.height) && apart(r.view, r.keys) && r.keys.w > 0, "the keys: " + JSON.stringify(r));
    const device = await page.evaluate(() => [document.getElementById("view").width, document.getElementById("view").height]);
    assert(device[0] === Math.round(r.view.w) && device[1] === Math.round(r.view.h), "the view is drawn at its device pixels: " + device);
    await context.close();
  });
}

async function keysAndSettings(browser, base) {
  await test("Space, an 'any key', reaches the score box and leads back to the menu", async () => {
    const page = await browser.newPage({ viewport: { width: 1024, height: 900 } });
    await page.goto(base);
    await toMainMenu(page);
    for (const key of ["ArrowRight", "Enter", "Enter", "Escape"]) await page.keyboard.press(key);
    await idle(page);
    await page.keyboard.press("Space");
    await idle(page);
    await expectCanvasEquals(page, headlessShot("wait:3000 Enter Right Enter Enter Esc Space", "back.png"), "after the score box");
    await page.close();
  });

  await test("a key pressed by its codes (the program's first key export) reaches the program too", async () => {
    const page = await browser.newPage({ viewport: { width: 1024, height: 900 } });
    await page.goto(base);
    await toMainMenu(page);
    await page.evaluate(() => window.rhetoricProgram._web_key_press(77, 0));  // Right
    await idle(page);
    await expectCanvasEquals(page, headlessShot("wait:3000 Enter Right", "right.png"), "the menu after Right");
    await page.close();
  });

  await test("the program starts with the files it reads first; its keys wait for the course files", async () => {
    const page = await browser.newPage({ viewport: { width: 1024, height: 900 } });
    const requests = {};
    page.on("request", (request) => { const at = new URL(request.url()).pathname; requests[at] = (requests[at] || 0) + 1; });
    let release;
    const courseHeld = new Promise((resolve) => { release = resolve; });
    await page.route(/\/data\/(learn|train)\d+\.dat$/, async (route) => { await courseHeld; await route.continue(); });
    await page.goto(base);
    await page.waitForFunction(() => window.rhetoricProgram);
    await sleep(3200);
    await page.keyboard.press("Enter");
    await sleep(500);
    assert(!same(await canvasPixel(page, 14, 47), [170, 170, 170]), "a key reached the program before the course files");
    release();
    await waitFor(page, async () => same(await canvasPixel(page, 14, 47), [170, 170, 170]), "the main menu after the held key");
    await idle(page);
    for (const key of ["Enter", "Enter"]) await page.keyboard.press(key);  // 课文学习, 比喻
    await idle(page);
    await expectCanvasEquals(page, headlessShot("wait:3000 Enter Enter Enter", "lesson1.png"), "the first lesson page");
    assert(await page.textContent("#message") === "", "the page names a missing file: " + await page.textContent("#message"));
    const preloaded = [...fs.readFileSync(path.join(site, "index.html"), "utf8").matchAll(/rel="preload" href="([^"]+)"/g)];
    assert(preloaded.length > 0, "index.html preloads nothing");
    for (const [, name] of preloaded)
      assert(requests["/" + name] === 1, `${name} was asked for ${requests["/" + name]} times, not once (preload and program)`);
    await page.close();
  });

  await test("keys go to the page's controls while they have the focus", async () => {
    const page = await browser.newPage();
    await page.goto(base);
    await page.waitForFunction(() => window.rhetoricProgram);
    await page.focus("#volume");
    await page.keyboard.press("ArrowLeft");
    assert(await page.inputValue("#volume") === "49", "the volume slider took the arrow key");
    await page.close();
  });

  await test("mute and volume are kept across the switch to the other display", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(base);
    await page.waitForFunction(() => window.rhetoricProgram);
    await page.click("#mute");
    await page.fill("#volume", "30");
    await page.dispatchEvent("#volume", "input");
    await page.click("#switch");
    await page.waitForURL(/profile=mono/);
    await page.waitForFunction(() => window.rhetoricProgram);
    assert(await page.getAttribute("#mute", "aria-pressed") === "true", "the mute is forgotten");
    assert((await page.textContent("#mute")).includes("开启声音"), "the mute button does not offer the sound back");
    assert(await page.inputValue("#volume") === "30", "the volume is forgotten");
    await context.close();
  });
}

// Every Chinese character the page shows is a caption's: the text a reader gets, drawn from the tutorial's glyphs.
async function captionsOnly(page) {
  return page.evaluate(() => {
    const bare = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!/[\u3000-\u9fff\uff00-\uffef]/.test(node.textContent)) continue;
      const parent = node.parentElement;
      if (parent.closest("#notices-text, [hidden]") || (parent.classList.contains("text") && parent.parentElement.classList.contains("caption")))
        continue;
      bare.push(node.textContent.trim());
    }
    const blank = [...document.querySelectorAll(".caption")].filter((e) => e.offsetParent && e.dataset.caption &&
      !e.querySelector("canvas.glyphs")?.width).map((e) => e.dataset.caption);
    return { bare, blank };
  });
}

async function captions(base) {
  // A font configuration with only the Latin fonts: as on a machine without a Chinese font.
  const dir = fs.mkdtempSync("/tmp/rhetoric-fonts-");
  const latin = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation"].filter((d) => fs.existsSync(d));
  fs.writeFileSync(path.join(dir, "fonts.conf"), `<?xml version="1.0"?>\n<fontconfig>\n${latin.map((d) => `<dir>${d}</dir>`).join("\n")}\n` +
                   `<cachedir>${dir}/cache</cachedir>\n</fontconfig>\n`);
  await test("the page's captions are drawn from the tutorial's fonts, also where the system has no Chinese font", async () => {
    const browser = await chromium.launch({ executablePath: browserPath(), headless: true,
                                            args: launchArgs, env: { ...process.env, FONTCONFIG_FILE: path.join(dir, "fonts.conf") } });
    try {
      const page = await browser.newPage();
      await page.goto(base);
      await page.waitForFunction(() => window.rhetoricProgram);
      const { bare, blank } = await captionsOnly(page);
      assert(bare.length === 0, "Chinese text the system's fonts would draw: " + bare.join(" | "));
      assert(blank.length === 0, "captions without glyphs: " + blank.join(" | "));
      const h1 = await page.evaluate(() => { const c = document.querySelector("h1 canvas.glyphs"); return [c.width, c.getContext("2d").getImageData(0, 0, c.width, c.height).data.filter((v, i) => i % 4 === 3 && v).length]; });
      assert(h1[0] > 100 && h1[1] > 200, "the title's glyphs: " + h1);
      assert((await page.textContent("h1")).includes("修辞"), "the title's text is kept for readers");
    } finally {
      await browser.close();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
}

async function main() {
  const server = await serve(site, 20000 + (process.pid % 2000));
  const browser = await launch();
  try {
    await sizes(browser, server.base);
    await keysAndSettings(browser, server.base);
    await captions(server.base);
  } finally {
    await browser.close();
    await server.stop();
  }
  finish();
}

main().catch((error) => { console.log("FAIL " + error); results.failed++; finish(); });

// The tutorial in a browser: headless Chromium (the system's own) driven by
// playwright-core against the site of make web, served on 127.0.0.1. The
// canvas is compared with the headless host's screenshots of the same screens.
//   node tests/web/web_test.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { assert, build, canvasPixel, expectCanvasMatches, finish, headlessShot, idle, launch, results, same, serve, test,
         waitFor } from "./browser_kit.mjs";

const site = path.join(build, "web");

async function main() {
  const server = await serve(site, 18000 + (process.pid % 2000));
  const base = server.base;
  const browser = await launch();
  try {
    const page = await browser.newPage({ viewport: { width: 1024, height: 900 } });
    let firstFrameMs = 0;

    await test("the title page appears on the canvas", async () => {
      const started = Date.now();
      await page.goto(base);
      await waitFor(page, async () => same(await canvasPixel(page, 0, 200), [255, 255, 85]), "the title frame");
      firstFrameMs = Date.now() - started;
      assert(same(await canvasPixel(page, 10, 10), [0, 0, 170]), "title page 1 has a blue background");
    });

    await test("keys reach the main menu, and its pixels match the headless host", async () => {
      await page.waitForTimeout(3200);  // the captions type for 2.8 s; keys before the melody are dropped
      await page.keyboard.press("Enter");
      await waitFor(page, async () => same(await canvasPixel(page, 14, 47), [170, 170, 170]), "the menu bar", 20000);
      await idle(page);
      const shot = headlessShot("wait:3000 Enter", "menu.png");
      await expectCanvasMatches(page, shot, [[14, 47], [22, 47], [102, 69], [196, 150], [230, 170], [320, 310], [4, 200]], "main menu");
    });

    await test("a lesson opens and Page Down turns its page", async () => {
      await page.keyboard.press("Enter");
      await page.keyboard.press("Enter");
      await idle(page);  // the page's flashes take their time
      const first = headlessShot("wait:3000 Enter Enter Enter", "lesson1.png");
      await expectCanvasMatches(page, first, [[14, 14], [47, 18], [592, 100], [545, 305], [560, 305]], "lesson page 1");
      await page.keyboard.press("PageDown");
      await idle(page);
      const second = headlessShot("wait:3000 Enter Enter Enter PgDn", "lesson2.png");
      let differs = 0;
      for (let x = 540; x < 590; x++) differs += !same(second.at(x, 305), first.at(x, 305));
      assert(differs > 0, "the headless label changes with the page");
      const points = [];
      for (let x = 540; x < 590; x += 2) points.push([x, 305]);
      await expectCanvasMatches(page, second, points, "lesson page 2's label");
      await page.keyboard.press("Escape");
      await idle(page);
    });

    await test("an exercise answered right shows its letter and ( 正确 ), with the on-screen keys", async () => {
      for (const key of ["Right", "Enter", "Enter"]) await page.click(`#keys button[data-key="${key}"]`);
      await idle(page);
      // The answer of 比喻's first question, as the course compiler reads the data file back.
      const source = execFileSync(path.join(build, "coursec"), ["--decompile", path.join(build, "data", "train21.dat")]).toString();
      const letter = source.match(/^== question ([a-j])$/m)[1];
      await page.keyboard.press("Key" + letter.toUpperCase());
      await idle(page);  // after the blinking message and the jingle
      await page.click('#keys button[data-key="PgDn"]');
      await idle(page);
      await page.click('#keys button[data-key="PgUp"]');
      await idle(page);
      const shot = headlessShot(`wait:3000 Enter Right Enter Enter ${letter} PgDn PgUp`, "solved.png");
      const points = [];
      for (let x = 150; x < 260; x += 3) for (const y of [302, 306, 310]) points.push([x, y]);
      await expectCanvasMatches(page, shot, points, "the solved question's status line");
      let red = 0;
      for (let x = 180; x < 260; x++) red += same(shot.at(x, 306), [170, 0, 0]);
      assert(red > 0, "( 正确 ) is shown in red");
    });

    await test("a data file that cannot be fetched gives a message on the page", async () => {
      const other = await browser.newPage();
      await other.route("**/data/learn3.dat", (route) => route.fulfill({ status: 404, body: "" }));
      await other.goto(base);
      await waitFor(other, async () => (await other.textContent("#message")).includes("learn3.dat"), "the message", 10000);
      const text = await other.textContent("#message");
      assert(text.includes("无法载入数据文件"), "the message says which file: " + text);
      await other.close();
    });

    await test("a browser without WebAssembly gets a message, not a blank canvas", async () => {
      const old = await browser.newPage();
      await old.addInitScript(() => { delete window.WebAssembly; });
      await old.goto(base);
      await waitFor(old, async () => (await old.textContent("#message")).includes("WebAssembly"), "the message", 10000);
      await old.close();
    });

    await test("the monochrome program runs from the switch", async () => {
      const mono = await browser.newPage();
      await mono.goto(base + "?profile=mono");
      await waitFor(mono, async () => same(await canvasPixel(mono, 40, 200), [51, 255, 102]), "the phosphor-green frame");
      await mono.close();
    });

    // Figures, not checks: the site's bytes as stored and as make serve sends them.
    let siteBytes = 0, sentBytes = 0;
    for (const file of fs.readdirSync(site, { recursive: true })) {
      const at = path.join(site, file);
      if (!fs.statSync(at).isFile() || file.endsWith(".gz")) continue;
      siteBytes += fs.statSync(at).size;
      sentBytes += fs.statSync(fs.existsSync(at + ".gz") ? at + ".gz" : at).size;
    }
    console.log(`site: ${siteBytes} bytes, ${sentBytes} sent compressed; first title frame after ${firstFrameMs} ms`);
    fs.writeFileSync(path.join(build, "web-figures.txt"),
                     `site_bytes ${siteBytes}\nsent_bytes ${sentBytes}\nfirst_frame_ms ${firstFrameMs}\n`);
  } finally {
    await browser.close();
    await server.stop();
  }
  finish();
}

main().catch((error) => { console.log("FAIL " + error); console.log(`${results.passed} passed, ${results.failed + 1} failed`); process.exit(1); });

// What make dist hands to a classroom, in headless Chromium: the one-file
// rhetoric.html and studio.html opened from disk with every other request
// refused, the site served, then offline, then changed, and index.html opened from disk.
//   node tests/web/dist_test.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { assert, build, canvasPixel, expectCanvasEquals, finish, headlessShot, idle, launch, launchFirefox,
         readPng, results, same, serve, sleep, test, top, waitFor } from "./browser_kit.mjs";

const dist = path.join(build, "dist");
const fileUrl = (name) => "file://" + path.join(dist, name);

// A page whose every request but its own file is refused; the requests it tried are kept.
async function sealedPage(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 900 } });
  const page = await context.newPage();
  const refused = [];
  await context.route("**/*", (route) => {
    const asked = route.request().url();
    if (asked.split("?")[0] === url) return route.continue();
    refused.push(asked);
    return route.abort();
  });
  page.on("request", (request) => {
    const asked = request.url();
    if (asked.split("?")[0] !== url && !asked.startsWith("data:") && !refused.includes(asked)) refused.push(asked);
  });
  return { page, refused, close: () => context.close() };
}

const titleShown = async (page) => same(await canvasPixel(page, 0, 200), [255, 255, 85]);

async function toMainMenu(page) {
  await waitFor(page, () => titleShown(page), "the title frame");
  await sleep(3200);  // the captions type for 2.8 s; keys before the melody are dropped
  await page.keyboard.press("Enter");
  await idle(page);
}

let firstFrameMs = 0, firefoxFirstFrameMs = 0;

// Opens rhetoric.html, waits for its first frame, keys to the main menu and compares it; answers the first frame's ms.
async function openToMainMenu(page) {
  const started = Date.now();
  await page.goto(fileUrl("rhetoric.html"));
  await waitFor(page, () => titleShown(page), "the title frame");
  const ms = Date.now() - started;
  await toMainMenu(page);
  await expectCanvasEquals(page, headlessShot("wait:3000 Enter", "menu.png"), "the main menu");
  return ms;
}

async function oneFile(browser) {
  await test("rhetoric.html from disk, alone: title, main menu and a lesson page as the headless host shows them", async () => {
    const { page, refused, close } = await sealedPage(browser, fileUrl("rhetoric.html"));
    firstFrameMs = await openToMainMenu(page);
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    await idle(page);
    await page.keyboard.press("PageDown");
    await idle(page);
    await expectCanvasEquals(page, headlessShot("wait:3000 Enter Enter Enter PgDn", "lesson2.png"), "lesson page 2");
    assert(refused.length === 0, "the page asked for " + refused.join(", "));
    await close();
  });

  await test("rhetoric.html's switch runs the monochrome program, still from the one file", async () => {
    const { page, refused, close } = await sealedPage(browser, fileUrl("rhetoric.html"));
    await page.goto(fileUrl("rhetoric.html"));
    await waitFor(page, () => titleShown(page), "the colour title frame");
    await page.click("#switch");
    await waitFor(page, async () => same(await canvasPixel(page, 40, 200), [51, 255, 102]), "the phosphor-green frame");
    const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    assert(size[0] === 720 && size[1] === 348, "the monochrome screen is 720 x 348, not " + size);
    assert(refused.length === 0, "the page asked for " + refused.join(", "));
    await close();
  });

  await test("index.html from disk says why it cannot start and names rhetoric.html", async () => {
    const page = await browser.newPage();
    await page.goto(fileUrl("index.html"));
    await waitFor(page, async () => (await page.textContent("#message")).includes("rhetoric.html"), "the message", 10000);
    assert((await page.textContent("#message")).includes("磁盘"), "the message says the page was opened from disk");
    await page.close();
  });
}

// The one-file studio from disk, with every other request refused: it reads its fonts and the built-in
// course from itself, and 打包 writes a one-file tutorial with the teacher's change that runs from disk too.
async function oneFileStudio(browser) {
  await test("studio.html from disk, alone: the built-in course compiles to build/data's files; 打包 gives a tutorial with the edit", async () => {
    const { page, refused, close } = await sealedPage(browser, fileUrl("studio.html"));
    await page.goto(fileUrl("studio.html"));
    await page.evaluate(() => window.studio.ready);
    for (const name of ["learn1", "train21", "train11"]) {
      await page.evaluate((n) => window.studio.open(n), name);
      const bytes = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile() || [])));
      assert(bytes.equals(fs.readFileSync(path.join(build, "data", name + ".dat"))), name + ": the data file differs from build/data's");
    }
    await page.evaluate(() => window.studio.open("learn1"));
    const text = (await page.evaluate(() => window.studio.source())).replace("#比喻#就是打比方", "#比喻#是老师改过的一行");
    await page.evaluate((t) => window.studio.setSource(t), text);
    const data = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile())));
    const [pack] = await Promise.all([page.waitForEvent("download", { timeout: 60000 }), page.click("#pack")]);
    const folder = fs.mkdtempSync("/tmp/rhetoric-packed-"), html = path.join(folder, "rhetoric.html");
    await pack.saveAs(html);
    assert(refused.length === 0, "the studio asked for " + refused.join(", "));
    await close();

    const data_dir = path.join(folder, "data");
    fs.cpSync(path.join(build, "data"), data_dir, { recursive: true });
    fs.writeFileSync(path.join(data_dir, "learn1.dat"), data);
    const shot = path.join(folder, "lesson1.png");
    execFileSync(path.join(build, "rhetoric_color_headless"), ["--data", data_dir, "--keys", "wait:3000 Enter Enter Enter shot:" + shot]);
    const packed = await sealedPage(browser, "file://" + html);
    await packed.page.goto("file://" + html);
    await toMainMenu(packed.page);
    await packed.page.keyboard.press("Enter");
    await packed.page.keyboard.press("Enter");
    await idle(packed.page);
    await expectCanvasEquals(packed.page, readPng(shot), "the packed tutorial's 比喻 page 1");
    assert(packed.refused.length === 0, "the packed tutorial asked for " + packed.refused.join(", "));
    await packed.close();
  });
}

// Firefox, driven through WebDriver BiDi: the same file from disk.
async function oneFileInFirefox() {
  await test("rhetoric.html from disk in Firefox: title and main menu as the headless host shows them; index.html runs too", async () => {
    const firefox = await launchFirefox();
    try {
      firefoxFirstFrameMs = await openToMainMenu(await firefox.newPage());
      // Firefox lets a page from disk read the files in its folder: there index.html runs as it is.
      const site = await firefox.newPage();
      await site.goto(fileUrl("index.html"));
      await waitFor(site, () => titleShown(site), "index.html's title frame in Firefox");
    } finally {
      await firefox.close();
    }
  });
}

// The site as a school's server gets it: rhetoric-site.zip unpacked into a
// folder of the test's own, which the test can then change.
function unpackSite() {
  const into = fs.mkdtempSync("/tmp/rhetoric-site-");
  execFileSync("python3", ["-m", "zipfile", "-e", path.join(dist, "rhetoric-site.zip"), into]);
  return { folder: path.join(into, "rhetoric"), remove: () => fs.rmSync(into, { recursive: true, force: true }) };
}

async function cacheNames(page) {
  return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith("rhetoric-")));
}

async function offlineSite(browser) {
  await test("the site from rhetoric-site.zip, served, starts again with the server gone; a changed site replaces its copy", async () => {
    const site = unpackSite();
    const copy = site.folder;
    for (const name of ["index.html", "rhetoric.html", "sw.js", "manifest.json", "说明.txt", "data/hz24.dat"])
      assert(fs.existsSync(path.join(copy, name)), "rhetoric-site.zip holds no " + name);
    const port = 19000 + (process.pid % 2000);
    let server = await serve(copy, port);
    const context = await browser.newContext();
    const page = await context.newPage();
    try {
      await page.goto(server.base);
      await waitFor(page, () => titleShown(page), "the title frame online");
      await waitFor(page, () => page.evaluate(() => !!navigator.serviceWorker.controller), "the worker to take the page");
      const first = await cacheNames(page);
      assert(first.length === 1, "one copy of the site, not " + first);

      await server.stop();
      await page.reload();
      await waitFor(page, () => titleShown(page), "the title frame offline");
      await page.goto(server.base + "?profile=mono");
      await waitFor(page, async () => same(await canvasPixel(page, 40, 200), [51, 255, 102]), "the monochrome program offline");

      // A new edition of the site: a changed page, and the worker that its build makes.
      const index = path.join(copy, "index.html");
      fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace(">修辞 · 初中语文教学软件</h1>", ">修辞 新版</h1>"));
      execFileSync("node", [path.join(top, "web/tools/make-service-worker.mjs"), copy], { stdio: "ignore" });
      server = await serve(copy, port);
      await page.goto(server.base);
      assert((await page.textContent("h1")).includes("新版"), "the next visit uses the changed page");
      await waitFor(page, async () => { const names = await cacheNames(page); return names.length === 1 && names[0] !== first[0]; },
                    "the new copy to replace the old one");
      await server.stop();
      await page.reload();
      await waitFor(page, () => titleShown(page), "the title frame offline from the new copy");
      assert((await page.textContent("h1")).includes("新版"), "offline, the page is the changed one");
    } finally {
      await context.close();
      await server.stop();
      site.remove();
    }
  });
}

async function main() {
  const browser = await launch();
  try {
    await oneFile(browser);
    await oneFileStudio(browser);
    await oneFileInFirefox();
    await offlineSite(browser);
    const bytes = fs.readFileSync(path.join(dist, "rhetoric.html"));
    const figures = `one_file_bytes ${bytes.length}\none_file_gzip_bytes ${zlib.gzipSync(bytes, { level: 9 }).length}\n` +
                    `one_file_first_frame_ms ${firstFrameMs}\none_file_first_frame_ms_firefox ${firefoxFirstFrameMs}\n`;
    console.log(figures.trim().replace(/\n/g, "; "));
    fs.writeFileSync(path.join(build, "dist-figures.txt"), figures);
  } finally {
    await browser.close();
  }
  finish();
}

main().catch((error) => { console.log("FAIL " + error); results.failed++; finish(); });

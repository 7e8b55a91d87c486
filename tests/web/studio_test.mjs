// The course studio (studio.html) served from the site, in headless Chromium,
// through its window.studio contract and its buttons: every built-in file
// compiles to its data file byte for byte, broken sources give their problems
// on their lines, the preview equals course_preview's PNGs, 试一试 shows the
// edited page in the tutorial, 下载 and 打包 give what the command line and the
// one-file tutorial make, and the work survives a reload.
//   node tests/web/studio_test.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { assert, build, finish, idle, launch, readPng, same, serve, sleep, test, waitFor } from "./browser_kit.mjs";

const site = path.join(build, "web");
const scratch = fs.mkdtempSync("/tmp/rhetoric-studio-");
const COURSE_FILES = ["learn1", "learn2", "learn3", "learn4", "train21", "train22", "train23", "train24",
                      "train11", "train12", "train13", "train14"];

async function openStudio(context, base) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(base + "studio.html");
  await page.evaluate(() => window.studio.ready);
  page.errors = errors;
  return page;
}

// A canvas's pixels as [r, g, b, a, …] with its size.
const canvasPixels = (page, id) => page.evaluate((which) => {
  const c = document.getElementById(which);
  return { width: c.width, height: c.height, rgba: Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data) };
}, id);

// How many pixels differ (-1: the sizes do); where() then says the box around them.
function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return -1;
  let differ = 0, box = null;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (same(a.rgba.slice(i, i + 3), b.rgba.slice(i, i + 3))) continue;
    differ++;
    const x = (i / 4) % a.width, y = Math.floor(i / 4 / a.width);
    box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)] : [x, y, x, y];
  }
  lastBox = box;
  return differ;
}
let lastBox = null;
const where = () => (lastBox ? ` within (${lastBox[0]}, ${lastBox[1]}) to (${lastBox[2]}, ${lastBox[3]})` : "");

function pngPixels(file) {
  const png = readPng(file), rgba = [];
  for (let y = 0; y < png.height; y++) for (let x = 0; x < png.width; x++) rgba.push(...png.at(x, y), 255);
  return { width: png.width, height: png.height, rgba };
}

// The 1-based number of the source's page that matches, for showPage().
const pageNumber = (page, want) => page.evaluate((w) => 1 + window.studio.pages().findIndex(
  (p) => p.topic === w.topic && p.role === w.role && p.number === w.number), want);

// A source with its first line holding `from` edited; answers the text and that line's number.
function edit(source, from, to) {
  const lines = source.split("\n"), at = lines.findIndex((l) => l.includes(from));
  assert(at >= 0, `the source has no line with ${from}`);
  lines[at] = lines[at].replace(from, to);
  return { text: lines.join("\n"), line: at + 1 };
}

async function builtInFiles(page) {
  await test("every built-in course file opens with no problem, and its data file equals build/data's byte for byte", async () => {
    for (const name of COURSE_FILES) {
      await page.evaluate((n) => window.studio.open(n), name);
      const problems = await page.evaluate(() => window.studio.problems());
      assert(problems.length === 0, `${name}: ${JSON.stringify(problems[0])}`);
      const bytes = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile())));
      assert(bytes.equals(fs.readFileSync(path.join(build, "data", name + ".dat"))), `${name}: the data file differs from build/data's`);
    }
  });
}

async function brokenSources(page) {
  const sources = {};
  for (const name of ["learn1", "train21"]) {
    await page.evaluate((n) => window.studio.open(n), name);
    sources[name] = await page.evaluate(() => window.studio.source());
  }
  const wide = "一二三四五六七八九十".repeat(4);
  const cases = [
    ["a line too wide for the page", "learn1", (s) => edit(s, "#比喻#就是打比方", wide), "这一行太长"],
    ["a character outside GB2312", "learn1", (s) => edit(s, "#比喻#就是打比方", "#比喻#就是한打比方"), "不在 GB2312 字符集中"],
    ["an unpaired #", "learn1", (s) => edit(s, "#比喻#就是打比方", "#比喻就是打比方"), "“#”不成对"],
    ["one question too few", "train21", (s) => {
      const from = s.lastIndexOf("\n== question"), to = s.indexOf("\n== topic", from);
      const cut = s.slice(0, from) + (to < 0 ? "\n" : s.slice(to));
      return { text: cut, line: 1 + s.slice(0, s.lastIndexOf("== topic", from)).split("\n").length - 1 };
    }, "道题"],
    ["over 5050 bytes", "learn1", (s) => ({ text: s.replace(/== page\n/g, (m) => m + ("加".repeat(30) + "\n").repeat(3)), line: 1 }), "超过课程缓冲区的 5050 字节"],
    ["a bad answer letter", "train21", (s) => edit(s, "== question ", "== question k"), "不是 a 到 j 中的一个字母"],
  ];
  for (const [what, name, broken, message] of cases) {
    await test(`a broken source gives its problem on its line: ${what}`, async () => {
      await page.evaluate((n) => window.studio.open(n), name);
      const { text, line } = broken(sources[name]);
      await page.evaluate((t) => window.studio.setSource(t), text);
      const problems = await page.evaluate(() => window.studio.problems());
      assert(problems.some((p) => p.line === line && p.message.includes(message)),
             `no problem "${message}" on line ${line}: ${JSON.stringify(problems.slice(0, 3))}`);
      assert(await page.evaluate(() => window.studio.dataFile()) === null, "a source with problems still gives a data file");
      const shown = await page.evaluate(() => document.getElementById("problems").textContent);
      assert(shown.includes(`第 ${line} 行`) && shown.includes(message), `the list of problems shows ${shown.slice(0, 80)}`);
    });
  }
}

async function previews(page) {
  const views = [
    ["a lesson page", "learn1", { topic: "借代", role: "page", number: 2 }, ["借代", "2"]],
    ["a question page", "train21", { topic: "比喻", role: "question", number: 3 }, ["比喻", "3"]],
    ["an explanation page", "train21", { topic: "比喻", role: "explain", number: 3 }, ["比喻", "3", "explain"]],
  ];
  for (const profile of ["color", "mono"]) {
    if ((await page.evaluate(() => document.getElementById("profile").dataset.profile)) !== profile) {
      await page.click("#profile");
      await waitFor(page, () => page.evaluate((p) => document.getElementById("profile").dataset.profile === p, profile), "the profile switch");
    }
    for (const [what, name, want, words] of views) {
      await test(`the preview equals course_preview_${profile}'s PNG: ${what}`, async () => {
        await page.evaluate((n) => window.studio.open(n), name);
        const n = await pageNumber(page, want);
        assert(n > 0, `${name} has no ${JSON.stringify(want)}`);
        await page.evaluate((k) => window.studio.showPage(k), n);
        const png = path.join(scratch, `${profile}-${name}-${words.join("-")}.png`);
        execFileSync(path.join(build, `course_preview_${profile}`), [path.join(build, "data", name + ".dat"), ...words, png]);
        const differ = differingPixels(await canvasPixels(page, "preview"), pngPixels(png));
        assert(differ === 0, differ < 0 ? "the sizes differ" : `${differ} pixels differ${where()}`);
      });
    }
  }
  await page.click("#profile");  // back to colour
  await waitFor(page, () => page.evaluate(() => document.getElementById("profile").dataset.profile === "color"), "the profile switch");
}

// The headless host's screen of 比喻 p1, reached through the menus, with the course's learn1.dat in place of the built-in one.
function headlessFirstPage(learn1) {
  const data = path.join(scratch, "data-" + Date.now());
  fs.cpSync(path.join(build, "data"), data, { recursive: true });
  fs.writeFileSync(path.join(data, "learn1.dat"), learn1);
  const out = path.join(data, "shot.png");
  execFileSync(path.join(build, "rhetoric_color_headless"), ["--data", data, "--keys", "wait:3000 Enter Enter Enter shot:" + out]);
  return pngPixels(out);
}

// 比喻 p1 with its first line changed, in the editor and on the preview.
async function editFirstPage(page) {
  await page.evaluate(() => window.studio.open("learn1"));
  const { text } = edit(await page.evaluate(() => window.studio.source()), "#比喻#就是打比方", "#比喻#是老师改过的一行");
  await page.evaluate((t) => window.studio.setSource(t), text);
  await page.evaluate(() => window.studio.showPage(1));
  const data = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile())));
  return { text, shown: await canvasPixels(page, "preview"), data };
}

async function tryIt(page) {
  await test("试一试 starts the tutorial at the page's topic with the edited text, and Esc comes back", async () => {
    await page.evaluate(() => window.studio.open("learn1"));
    await page.evaluate(() => window.studio.showPage(1));
    const before = await canvasPixels(page, "preview");
    const { shown, data } = await editFirstPage(page);
    assert(differingPixels(before, shown) > 0, "the edit does not change the preview");
    await page.click("#try");
    await waitFor(page, () => page.evaluate(() => !document.getElementById("try-it").hidden), "the tutorial");
    await idle(page);
    const tried = await canvasPixels(page, "try-screen");
    await page.keyboard.press("Escape");
    await waitFor(page, () => page.evaluate(() => document.getElementById("try-it").hidden), "the way back to the editor");
    const differ = differingPixels(tried, headlessFirstPage(data));
    assert(differ === 0, differ < 0 ? "the screens' sizes differ" : `${differ} pixels differ from the headless host's with the same data file${where()}`);
  });

  await test("试一试 has its sound, and Esc halts the program, also in the middle of a verdict", async () => {
    await page.evaluate(() => window.studio.open("train21"));
    await page.evaluate((k) => window.studio.showPage(k), await pageNumber(page, { topic: "比喻", role: "question", number: 1 }));
    await page.click("#try");
    await waitFor(page, () => page.evaluate(() => !document.getElementById("try-it").hidden), "the tutorial");
    await idle(page);
    // Every speaker change the program makes, counted where the web host hands it over.
    await page.evaluate(() => {
      const program = window.rhetoricProgram, speaker = program.rhetoricSpeaker;
      window.speakerChanges = 0;
      program.rhetoricSpeaker = (hz) => { window.speakerChanges++; speaker(hz); };
    });
    const answer = await page.evaluate(() => window.studio.source().match(/^== question ([a-j])$/m)[1]);
    await page.keyboard.press(answer === "a" ? "b" : "a");  // a wrong letter: the verdict blinks and sounds
    await waitFor(page, () => page.evaluate(() => window.speakerChanges > 0), "the verdict's sound");
    await page.keyboard.press("Escape");
    const atEsc = await page.evaluate(() => window.speakerChanges);
    await sleep(1500);
    const after = await page.evaluate(() => window.speakerChanges);
    assert(after <= atEsc + 1, `the program went on after Esc: ${after - atEsc} more speaker changes`);
  });
}

async function takeAway(browser, page) {
  await test("下载 saves the source and the data file, byte for byte what coursec makes of it", async () => {
    const { text } = await editFirstPage(page);
    const [source] = await Promise.all([page.waitForEvent("download"), page.click("#save-source")]);
    const [data] = await Promise.all([page.waitForEvent("download"), page.click("#save-data")]);
    assert(source.suggestedFilename() === "learn1.txt" && data.suggestedFilename() === "learn1.dat", "the names of the files");
    const txt = path.join(scratch, "learn1.txt"), dat = path.join(scratch, "learn1.dat"), made = path.join(scratch, "made", "learn1.dat");
    await source.saveAs(txt);
    await data.saveAs(dat);
    assert(fs.readFileSync(txt, "utf8") === text, "the saved source is not the editor's");
    fs.mkdirSync(path.dirname(made), { recursive: true });
    execFileSync(path.join(build, "coursec"), [txt, made, "--font", path.join(build, "data", "hz16.dat")]);
    assert(fs.readFileSync(dat).equals(fs.readFileSync(made)), "the data file differs from coursec's");
  });
  await test("打包 saves a one-file tutorial that shows the edited page from file://", async () => {
    const { data } = await editFirstPage(page);
    const [pack] = await Promise.all([page.waitForEvent("download", { timeout: 60000 }), page.click("#pack")]);
    const html = path.join(scratch, "packed", "rhetoric.html");
    fs.mkdirSync(path.dirname(html), { recursive: true });
    await pack.saveAs(html);
    const context = await browser.newContext();
    await context.route("**/*", (route) => (route.request().url() === "file://" + html ? route.continue() : route.abort()));
    const tutorial = await context.newPage();
    await tutorial.goto("file://" + html);
    await tutorial.waitForFunction(() => window.rhetoricProgram);
    await sleep(3200);  // the captions type for 2.8 s; keys before the melody are dropped
    await tutorial.keyboard.press("Enter");
    await idle(tutorial);
    await tutorial.keyboard.press("Enter");  // 学习's panel
    await tutorial.keyboard.press("Enter");  // 比喻
    await idle(tutorial);
    const differ = differingPixels(await canvasPixels(tutorial, "canvas"), headlessFirstPage(data));
    await context.close();
    assert(differ === 0, differ < 0 ? "the screens' sizes differ" : `${differ} pixels differ from the headless host's with the same data file${where()}`);
  });
}

async function fromDisk(page) {
  await test("a data file and a source from disk open by their names, through the file picker", async () => {
    fs.copyFileSync(path.join(build, "data", "train22.dat"), path.join(scratch, "train22.dat"));
    await page.setInputFiles("#picker", path.join(scratch, "train22.dat"));
    await waitFor(page, () => page.evaluate(() => document.getElementById("file").value === "train22"), "train22 to open");
    const data = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile())));
    assert(data.equals(fs.readFileSync(path.join(build, "data", "train22.dat"))), "the opened data file does not compile back to itself");
    const source = await page.evaluate(() => window.studio.source());
    const edited = source.replace("== stem\n", "== stem\n#未配对\n");
    fs.writeFileSync(path.join(scratch, "learn2.txt"), edited);
    await page.setInputFiles("#picker", path.join(scratch, "learn2.txt"));
    await waitFor(page, () => page.evaluate(() => document.getElementById("file").value === "learn2"), "learn2 to open");
    assert(await page.evaluate(() => window.studio.source()) === edited, "the source from disk is not in the editor");
    assert((await page.evaluate(() => window.studio.problems())).length > 0, "a learn2 with train22's text has no problem");
    await page.evaluate(() => window.studio.open("learn2"));
  });

  await test("a data file dropped on the studio opens by its name", async () => {
    const bytes = [...fs.readFileSync(path.join(build, "data", "train13.dat"))];
    const transfer = await page.evaluateHandle((b) => {
      const t = new DataTransfer();
      t.items.add(new File([new Uint8Array(b)], "train13.dat"));
      return t;
    }, bytes);
    await page.dispatchEvent("#workspace", "dragover", { dataTransfer: transfer });
    await page.dispatchEvent("#workspace", "drop", { dataTransfer: transfer });
    await waitFor(page, () => page.evaluate(() => document.getElementById("file").value === "train13"), "train13 to open");
    const data = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile())));
    assert(data.equals(Buffer.from(bytes)), "the dropped data file does not compile back to itself");
    await page.evaluate(() => window.studio.open("train13"));
  });
}

async function kept(context, base) {
  await test("unsaved work survives a reload, and 恢复内置课程 goes back to the built-in course", async () => {
    const page = await openStudio(context, base);
    const { text } = await editFirstPage(page);
    await page.reload();
    await page.evaluate(() => window.studio.ready);
    assert(await page.evaluate(() => window.studio.source()) === text, "the edit is lost on reload");
    page.once("dialog", (dialog) => dialog.accept());
    await page.click("#reset");
    await waitFor(page, () => page.evaluate((t) => window.studio.source() !== t, text), "the built-in course");
    const data = Buffer.from(await page.evaluate(() => Array.from(window.studio.dataFile())));
    assert(data.equals(fs.readFileSync(path.join(build, "data", "learn1.dat"))), "the built-in course is not back");
    await page.close();
  });
}

async function links(context, base) {
  await test("the tutorial's page links to the studio, and the studio back", async () => {
    const page = await context.newPage();
    await page.goto(base);
    await page.click("#studio-link");
    await page.waitForURL(/studio\.html$/);
    await page.evaluate(() => window.studio.ready);
    await page.click("#back");
    await page.waitForURL(/index\.html$/);
    await page.close();
  });
}

const server = await serve(site, 8097);
const browser = await launch();
try {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, acceptDownloads: true });
  const page = await openStudio(context, server.base);
  await builtInFiles(page);
  await brokenSources(page);
  await previews(page);
  await tryIt(page);
  await takeAway(browser, page);
  await fromDisk(page);
  await test("the studio raised no error", async () => assert(page.errors.length === 0, page.errors.join("; ")));
  await kept(context, server.base);
  await links(context, server.base);
} finally {
  await browser.close();
  await server.stop();
}
finish();

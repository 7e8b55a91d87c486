// The course studio: a teacher edits a course file in its source format, sees
// the compiler's problems as they type and the page under the cursor as the
// class will see it, tries the tutorial with the change, and takes the
// source, the data file or a one-file tutorial away. Everything stays in the page.
import { openCompiler } from "./compiler.js";
import { makeEditor } from "./editor.js";
import { oneFile, siteFile } from "./files.js";
import { keep } from "./keep.js";
import { packTutorial, save } from "./take_away.js";
import { stopTrying, tryIt } from "./try_it.js";

const CHECK_DELAY_MS = 100;  // after the last keystroke; the problems show well within 200 ms

const $ = (id) => document.getElementById(id);
const compilers = {};
let compiler = null, files = [], name = "", builtIn = {}, result = null, checkTimer = 0, shownPage = null;

function say(text) { $("status").textContent = text; }

async function compilerFor(profile) {
  if (!compilers[profile]) compilers[profile] = openCompiler(profile);
  return compilers[profile];
}

async function builtInSource(file) {
  if (!(file in builtIn)) builtIn[file] = compiler.decompile(file, await siteFile("data/" + file + ".dat"));
  return builtIn[file];
}

// ---- checking and the preview ----
function checkNow() {
  clearTimeout(checkTimer);
  checkTimer = 0;
  result = compiler.check(name, editor.text());
  const faults = result.faults;
  editor.showProblems(faults);
  const list = $("problems");
  list.replaceChildren(...faults.map((f) => {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = `第 ${f.line} 行${f.column ? "第 " + f.column + " 字" : ""}：${f.where ? f.where + "：" : ""}${f.message}`;
    button.addEventListener("click", () => editor.goToLine(f.line));
    item.appendChild(button);
    return item;
  }));
  $("problem-count").textContent = faults.length ? `${faults.length} 个问题` : "没有问题";
  $("problem-count").classList.toggle("bad", faults.length > 0);
  $("bytes").textContent = `${result.bytes} / ${result.limit} 字节`;
  $("bytes").classList.toggle("bad", result.bytes > result.limit);
  showPreview();
}

function scheduleCheck() {
  clearTimeout(checkTimer);
  checkTimer = setTimeout(checkNow, CHECK_DELAY_MS);
}

function settled() { if (checkTimer) checkNow(); }

const ROLE_WORDS = { page: (p) => `第 ${p.number} 页`, stem: () => "题干", question: (p) => `第 ${p.number} 题`,
                     explain: (p) => `第 ${p.number} 题的讲解` };

// The page under the cursor: the last page whose "==" line is at or above it.
function pageAt(line) {
  const pages = result ? result.pages : [];
  let found = pages[0] || null;
  for (const p of pages) if (p.line <= line) found = p;
  return found;
}

function showPreview() {
  const page = pageAt(editor.cursorLine());
  shownPage = page;
  const canvas = $("preview");
  const image = page && compiler.render(page.page);
  $("page-label").textContent = page ? `${page.topic} ${ROLE_WORDS[page.role](page)}` : "";
  $("preview-note").textContent = image ? "" : "这一页现在无法显示：先改正上面的问题";
  if (!image) return;
  if (canvas.width !== image.width || canvas.height !== image.height) {
    canvas.width = image.width;
    canvas.height = image.height;
  }
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function turn(step) {
  settled();
  const pages = result ? result.pages : [];
  const at = pages.indexOf(pageAt(editor.cursorLine()));
  const next = pages[Math.max(0, Math.min(pages.length - 1, at + step))];
  if (next) editor.goToLine(next.line);
}

// ---- the file ----
function edited(text) {
  if (text === builtIn[name]) keep.dropEdit(name);
  else keep.setEdit(name, text);
  $("origin").textContent = text === builtIn[name] ? "内置课程" : "已修改（尚未下载）";
}

async function open(file, text) {
  name = file;
  keep.setSetting("file", file);
  $("file").value = file;
  const original = await builtInSource(file);
  const source = text ?? keep.edit(file) ?? original;
  editor.setText(source);
  edited(source);
  checkNow();
}

function setSource(text) {
  editor.setText(text);
  edited(text);
  checkNow();
}

async function openFromDisk(file) {
  const base = file.name.replace(/\.[^.]*$/, "").toLowerCase();
  const known = files.some((f) => f.name === base);
  try {
    if (file.name.toLowerCase().endsWith(".dat")) {
      if (!known) throw new Error("数据文件的名字要是 learn1.dat 到 train14.dat 中的一个");
      await open(base, compiler.decompile(base, new Uint8Array(await file.arrayBuffer())));
    } else {
      await open(known ? base : name, await file.text());
    }
    say(`已打开 ${file.name}` + (known ? "" : `，作为 ${name} 检查`));
  } catch (error) {
    say(`无法打开 ${file.name}：${error.message}`);
  }
}

// Every edited file compiled ({ "learn1.dat": bytes }), or the names of those with problems.
async function editedFiles() {
  settled();
  const out = {}, faulty = [];
  for (const f of files) {
    const text = f.name === name ? editor.text() : keep.edit(f.name);
    if (text === null) continue;
    const r = compiler.check(f.name, text);
    if (r.faults.length) faulty.push(f.name);
    else out[f.name + ".dat"] = compiler.data();
  }
  checkNow();  // the compiler's last check is the open file's again
  return { out, faulty };
}

// ---- the page's controls ----
const editor = makeEditor($("editor"), { onChange: (text) => { edited(text); scheduleCheck(); },
                                         onCursor: () => { if (!checkTimer) showPreview(); } });

async function setProfile(profile) {
  compiler = await compilerFor(profile);
  keep.setSetting("profile", profile);
  $("profile").textContent = profile === "mono" ? "彩色显示" : "单色显示";
  $("profile").dataset.profile = profile;
  if (name) checkNow();
}

function wire() {
  $("file").addEventListener("change", () => open($("file").value));
  $("profile").addEventListener("click", () => setProfile($("profile").dataset.profile === "mono" ? "color" : "mono"));
  $("page-up").addEventListener("click", () => turn(-1));
  $("page-down").addEventListener("click", () => turn(1));
  $("preview").addEventListener("keydown", (event) => {
    if (event.key === "PageUp" || event.key === "PageDown") { event.preventDefault(); turn(event.key === "PageUp" ? -1 : 1); }
  });
  $("open-file").addEventListener("click", () => $("picker").click());
  $("picker").addEventListener("change", () => { if ($("picker").files[0]) openFromDisk($("picker").files[0]); $("picker").value = ""; });
  const drop = $("workspace");
  drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("dropping"); });
  drop.addEventListener("dragleave", () => drop.classList.remove("dropping"));
  drop.addEventListener("drop", (event) => {
    event.preventDefault();
    drop.classList.remove("dropping");
    const file = event.dataTransfer.files[0];
    if (file) openFromDisk(file);
  });
  $("reset").addEventListener("click", () => {
    if (!confirm(`放弃对 ${name} 的修改，回到内置课程？`)) return;
    keep.dropEdit(name);
    open(name, builtIn[name]);
    say(`${name} 已回到内置课程`);
  });
  $("save-source").addEventListener("click", () => { settled(); save(name + ".txt", editor.text(), "text/plain;charset=utf-8"); });
  $("save-data").addEventListener("click", () => {
    settled();
    if (result.faults.length) { say("有问题的课程无法生成数据文件：先改正问题"); return; }
    save(name + ".dat", compiler.data(), "application/octet-stream");
  });
  $("pack").addEventListener("click", async () => {
    const { out, faulty } = await editedFiles();
    if (faulty.length) { say("这些文件还有问题，无法打包：" + faulty.join("、")); return; }
    say("正在打包……");
    try {
      save("rhetoric.html", await packTutorial(out), "text/html;charset=utf-8");
      say("已打包 rhetoric.html" + (Object.keys(out).length ? "，内含你修改的 " + Object.keys(out).join("、") : "（内置课程）"));
    } catch (error) {
      say("无法打包：" + error.message);
    }
  });
  $("try").addEventListener("click", async () => {
    const { out, faulty } = await editedFiles();
    if (faulty.length) { say("这些文件还有问题，先改正再试：" + faulty.join("、")); return; }
    const page = shownPage || pageAt(editor.cursorLine());
    if (!page) return;
    try {
      await tryIt({ profile: compiler.profile, entry: page.entry, row: page.row, files: out, overlay: $("try-it"),
                    screen: $("try-screen"), onClose: () => editor.view.focus() });
    } catch (error) {
      say("无法启动教学软件：" + error.message);
    }
  });
  $("try-close").addEventListener("click", stopTrying);
  $("back").href = oneFile() ? "rhetoric.html" : "index.html";
}

async function start() {
  try {
    await setProfile(keep.setting("profile", "color") === "mono" ? "mono" : "color");
    files = compiler.files();
    for (const f of files) $("file").add(new Option(`${f.name}：${f.topics.join("、")}`, f.name));
    wire();
    const last = keep.setting("file", "learn1");
    await open(files.some((f) => f.name === last) ? last : files[0].name);
    say("");
  } catch (error) {
    say("无法启动课程编辑：" + error.message);
    throw error;
  }
}

const ready = start();

// For tests and scripts, so that nothing needs to drive the editor by keystrokes (see HACKING.md).
window.studio = {
  ready,
  open: async (file) => { await builtInSource(file); await open(file, builtIn[file]); },
  setSource,
  source: () => editor.text(),
  problems: () => { settled(); return result.faults.map((f) => ({ line: f.line, message: f.message })); },
  pages: () => { settled(); return result.pages.map((p) => ({ ...p })); },
  showPage(n) {
    settled();
    const page = result.pages[n - 1];
    if (!page) return null;
    editor.goToLine(page.line);
    showPreview();
    return { ...page };
  },
  dataFile: () => { settled(); return result.faults.length ? null : compiler.data(); },
};

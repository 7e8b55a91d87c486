// Writes the one-file tutorial: the site's page with its style, its script and
// embedded.js inline, and both programs and every data file packed into the
// page as one compressed bundle (its layout is described in embedded.js).
// Opened from disk it needs nothing else: no server, no network.
//   node web/tools/make-single-file.mjs SITE_DIR ICON_PNG OUT.html
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { bundleText, inlineScript } from "./bundle.mjs";

const [site, iconFile, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: make-single-file.mjs SITE_DIR ICON_PNG OUT.html");
  process.exit(2);
}
const web = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const read = (file) => fs.readFileSync(file);

const names = [];
for (const profile of ["color", "mono"]) names.push(`rhetoric_${profile}.js`, `rhetoric_${profile}.wasm`);
for (const name of fs.readdirSync(path.join(site, "data")).sort())
  if (!name.endsWith(".gz")) names.push("data/" + name);  // the compressed twins are for servers
names.push("notices.txt");
const bundle = bundleText(names.map((name) => [name, read(path.join(site, name))]));

// Each replacement must find its place in the page, or the page has changed under us.
let page = read(path.join(site, "index.html")).toString();
function replace(what, by) {
  if (!page.includes(what)) throw new Error("make-single-file: index.html has no " + what);
  page = page.replace(what, () => by);
}
// The one file reads nothing beside it: no preloads.
page = page.replace(/<link rel="preload"[^>]*>\n/g, "");
const inline = (file) => inlineScript(read(file).toString(), "make-single-file: " + file);
replace('<link rel="stylesheet" href="rhetoric.css">', "<style>\n" + read(path.join(site, "rhetoric.css")) + "</style>");
replace('<link rel="manifest" href="manifest.json">\n', "");
replace('href="icons/rhetoric-48.png"', `href="data:image/png;base64,${read(iconFile).toString("base64")}"`);
// Every script of the page inline, after the bundle and its unpacker.
const scripts = [...page.matchAll(/<script src="([^"]+)"><\/script>\n?/g)];
if (!scripts.length) throw new Error("make-single-file: index.html has no scripts");
page = page.replace(scripts[0][0], () => '<script type="application/octet-stream" id="rhetoric-bundle">\n' + bundle +
                    "</script>\n<script>\n" + inline(path.join(web, "embedded.js")) + "</script>\n" + scripts[0][0]);
for (const [tag, src] of scripts) page = page.replace(tag, () => "<script>\n" + inline(path.join(site, src)) + "</script>\n");
fs.writeFileSync(out, page);
const gz = zlib.gzipSync(page, { level: 9 }).length;
console.log(`make-single-file: ${out}: ${Buffer.byteLength(page)} bytes, ${gz} gzip-compressed`);

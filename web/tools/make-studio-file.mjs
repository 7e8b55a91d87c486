// Writes the one-file course studio: the site's studio page with its style
// and scripts inline, the studio's two programs in a bundle of their own, and
// the one-file tutorial: its bundle (the tutorial's programs and data, which
// the studio also reads its fonts and built-in course from) and the rest of
// its page, into which 打包 puts a teacher's course. Opened from disk it needs nothing else.
//   node web/tools/make-studio-file.mjs SITE_DIR TUTORIAL_HTML ICON_PNG OUT.html
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { bundleText, inlineScript } from "./bundle.mjs";

const [site, tutorialFile, iconFile, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: make-studio-file.mjs SITE_DIR TUTORIAL_HTML ICON_PNG OUT.html");
  process.exit(2);
}
const read = (file) => fs.readFileSync(file);
const fail = (what) => { throw new Error("make-studio-file: " + what); };

const tutorial = read(tutorialFile).toString();
const found = tutorial.match(/<script type="application\/octet-stream" id="rhetoric-bundle">([^<]*)<\/script>/);
if (!found) fail(tutorialFile + " has no bundle");
// The tutorial's page without its bundle, kept as the text of a script element: every "</script" written "<\/script".
const template = tutorial.replace(found[1], "");
if (template.includes("<\\/script") || template.includes("<!--")) fail(tutorialFile + " holds what its escaping cannot keep");
const escaped = template.replace(/<\/script/g, "<\\/script");

const studioFiles = [];
for (const profile of ["color", "mono"])
  for (const ext of ["js", "wasm"]) studioFiles.push([`studio_${profile}.${ext}`, read(path.join(site, `studio_${profile}.${ext}`))]);

let page = read(path.join(site, "studio.html")).toString();
function replace(what, by) {
  if (!page.includes(what)) fail("studio.html has no " + what);
  page = page.replace(what, () => by);
}
replace('<link rel="stylesheet" href="studio.css">', "<style>\n" + read(path.join(site, "studio.css")) + "</style>");
replace('href="icons/rhetoric-48.png"', `href="data:image/png;base64,${read(iconFile).toString("base64")}"`);
replace('<script src="embedded.js"></script>\n',
        '<script type="application/octet-stream" id="rhetoric-bundle">' + found[1] + "</script>\n" +
        '<script type="application/octet-stream" id="studio-bundle">\n' + bundleText(studioFiles) + "</script>\n" +
        '<script type="text/plain" id="tutorial-page">' + escaped + "</script>\n" +
        '<script src="embedded.js"></script>\n');
for (const [tag, src] of [...page.matchAll(/<script src="([^"]+)"><\/script>\n?/g)])
  page = page.replace(tag, () => "<script>\n" + inlineScript(read(path.join(site, src)).toString(), src) + "</script>\n");
fs.writeFileSync(out, page);
const gz = zlib.gzipSync(page, { level: 9 }).length;
console.log(`make-studio-file: ${out}: ${Buffer.byteLength(page)} bytes, ${gz} gzip-compressed`);

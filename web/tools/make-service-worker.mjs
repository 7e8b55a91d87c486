// Writes SITE_DIR/sw.js from web/sw.js: the list of the site's files and a
// version made from their names and contents, so that any change of the site
// makes a new worker. Left out: the worker itself and what the site carries
// for use off the network (the one-file page, its note, the packages).
//   node web/tools/make-service-worker.mjs SITE_DIR
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const site = process.argv[2];
if (!site) {
  console.error("usage: make-service-worker.mjs SITE_DIR");
  process.exit(2);
}
const web = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const leftOut = (name) => name === "sw.js" || name === "rhetoric.html" || name === "说明.txt" || name.endsWith(".gz") ||
  name.endsWith(".zip") || name.endsWith(".deb");

function filesOf(dir, prefix = "") {
  const found = [];
  for (const item of fs.readdirSync(path.join(dir, prefix), { withFileTypes: true })) {
    const name = prefix + item.name;
    if (item.isDirectory()) found.push(...filesOf(dir, name + "/"));
    else if (!leftOut(name)) found.push(name);
  }
  return found.sort();
}

const files = filesOf(site);
const hash = crypto.createHash("sha256");
for (const file of files) hash.update(file + "\0").update(fs.readFileSync(path.join(site, file)));
const version = hash.digest("hex").slice(0, 16);
const worker = fs.readFileSync(path.join(web, "sw.js"), "utf8")
  .replace("@VERSION@", version)
  .replace("@FILES@", JSON.stringify(["./", ...files]));
fs.writeFileSync(path.join(site, "sw.js"), worker);
console.log(`make-service-worker: ${files.length} files, version ${version}`);

// The browser's CPU while the tutorial waits at its main menu, against the
// same browser showing a blank page: all of headless Chromium's processes,
// user and system time from /proc, over 5 s, three rounds (median).
//   node tests/web/measure_browser_cpu.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { build, launch, serve, sleep } from "./browser_kit.mjs";

// The CPU seconds of a process and all its descendants.
function treeSeconds(root) {
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]) / 1e9;
        for (const child of fs.readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean))
          stack.push(Number(child));
      }
    } catch { /* the process ended */ }
  }
  return total;
}

async function share(open) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await open(page);
    // The browser's first process; every other one descends from it.
    const pid = Number(execFileSync("pgrep", ["-o", "-f", "chromium.*--headless"]).toString());
    const before = treeSeconds(pid), started = Date.now();
    await sleep(10000);
    return (100 * (treeSeconds(pid) - before)) / ((Date.now() - started) / 1000);
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(path.join(build, "web"), 21000 + (process.pid % 2000));
try {
  const blank = [], menu = [];
  for (let round = 0; round < 3; round++) {
    blank.push(await share(async (page) => { await page.goto("about:blank"); await sleep(15000); }));
    menu.push(await share(async (page) => {
      await page.goto(server.base);
      await page.waitForFunction(() => window.rhetoricProgram);
      await sleep(3200);
      await page.keyboard.press("Enter");
      await sleep(12000);  // page 2 types, then the main menu waits for a key
    }));
  }
  console.log(`blank page: ${median(blank).toFixed(2)} % of one core; the tutorial at its main menu: ` +
              `${median(menu).toFixed(2)} % (rounds ${menu.map((v) => v.toFixed(2)).join(", ")}); ` +
              `ratio ${(median(menu) / median(blank)).toFixed(2)}`);
} finally {
  await server.stop();
}

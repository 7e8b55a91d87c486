// The course studio's check and preview of a full course file (5050 bytes,
// the course buffer's size), in headless Chromium: the time from a changed
// source to its problems listed and its page drawn, as the page spends it
// after the last keystroke (besides its wait of 100 ms for the typing to stop).
//   node bench/studio_bench.mjs BUILD_DIR
import fs from "node:fs";
import path from "node:path";
import { build, launch, serve } from "../tests/web/browser_kit.mjs";

const server = await serve(path.join(build, "web"), 8098);
const browser = await launch();
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(server.base + "studio.html");
  await page.evaluate(() => window.studio.ready);
  const figures = await page.evaluate(async () => {
    const studio = window.studio;
    await studio.open("learn1");
    // learn1 filled to 5050 bytes with lines that fit its pages: a line is added to a page while the file has no problem.
    let lines = studio.source().split("\n");
    const size = () => studio.dataFile() ? studio.dataFile().length : 0;
    for (let at = lines.length - 1; at >= 0 && size() < 5050; at--) {
      if (!lines[at].startsWith("== page")) continue;
      for (let more = 0; more < 16; more++) {
        const room = 5050 - size() - 2;
        if (room < 2) break;
        const tried = [...lines.slice(0, at + 1), "比喻".repeat(8).slice(0, Math.floor(room / 2)), ...lines.slice(at + 1)];
        studio.setSource(tried.join("\n"));
        if (studio.problems().length) break;
        lines = tried;
      }
    }
    studio.setSource(lines.join("\n"));
    const bytes = size();
    const times = [];
    for (let i = 0; i < 40; i++) {
      const text = lines.join("\n").replace("比喻", i % 2 ? "比拟" : "比喻");
      const start = performance.now();
      studio.setSource(text);  // the checks, the list of problems, the byte count and the page under the cursor drawn
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return { bytes, median: times[times.length >> 1], max: times[times.length - 1] };
  });
  const line = `studio_check_and_preview_bytes ${figures.bytes}\nstudio_check_and_preview_median_ms ${figures.median.toFixed(1)}\n` +
               `studio_check_and_preview_max_ms ${figures.max.toFixed(1)}\n`;
  console.log(line.trim().replace(/\n/g, "; "));
  fs.writeFileSync(path.join(build, "studio-figures.txt"), line);
} finally {
  await browser.close();
  await server.stop();
}

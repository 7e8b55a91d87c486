// How long a first visit waits for the title page over a school's line: the
// site of make web as make serve sends it, behind a slow link (slow_link.mjs),
// in headless Chromium with an empty cache; three rounds (median and range)
// for each line.
//   node tests/web/measure_first_frame.mjs BUILD_DIR
import path from "node:path";
import { build, canvasPixel, launch, same, serve } from "./browser_kit.mjs";
import { slowLink } from "./slow_link.mjs";

const lines = [
  { name: "1.6 Mbit/s, 150 ms", bitsPerSecond: 1.6e6, roundTripMs: 150 },
  { name: "10 Mbit/s, 40 ms", bitsPerSecond: 10e6, roundTripMs: 40 },
];
const rounds = 3;

async function firstFrameMs(base) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const started = Date.now();
    await page.goto(base);
    for (;;) {
      if (same(await canvasPixel(page, 0, 200).catch(() => [0, 0, 0]), [255, 255, 85])) return Date.now() - started;
      if (Date.now() - started > 60000) throw new Error("no title frame within 60 s");
      await page.waitForTimeout(20);
    }
  } finally {
    await browser.close();
  }
}

const port = 19000 + (process.pid % 1000);
const server = await serve(path.join(build, "web"), port);
try {
  for (const line of lines) {
    const times = [];
    for (let round = 0; round < rounds; round++) {
      const link = await slowLink(port, port + 1000 + round, line);
      try { times.push(await firstFrameMs(link.base)); } finally { await link.stop(); }
    }
    times.sort((a, b) => a - b);
    console.log(`first title frame over ${line.name}: ${times[1]} ms (${times[0]} to ${times[2]})`);
  }
} finally {
  await server.stop();
}

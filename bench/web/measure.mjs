// What a phone player waits for, measured in headless Chromium (software GL) at a phone's size:
// the download compressed as served, the first frame of the main menu after the page's load (median
// of RUNS fresh visits), and the frame times while the bot plays the first level.
// `node bench/web/measure.mjs [RUNS]` after `make web`.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { pageFolder } from '../../tests/web/serve.mjs';
import { phone, startBrowser, until } from '../../tests/web/phone.mjs';

const runs = Number(process.argv[2] || 5);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];

let raw = 0, gzip = 0, brotli = 0;
for (const name of fs.readdirSync(pageFolder)) {
  const bytes = fs.readFileSync(path.join(pageFolder, name));
  raw += bytes.length;
  gzip += zlib.gzipSync(bytes, { level: 9 }).length;
  brotli += zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}
const mb = bytes => (bytes / 1e6).toFixed(2);
console.log(`download: ${mb(raw)} MB raw, ${mb(gzip)} MB gzip -9, ${mb(brotli)} MB brotli 11`);

// Each animation frame from the document's start: when the main menu's first frame was drawn.
const watchMenu = () => {
  (function poll() {
    try {
      const state = window.Module && Module.calledRun ? dentistState() : null;
      if (state && state.panel === 'MainPanel') {
        window.firstMenuFrame = performance.now();
        return;
      }
    } catch (error) { /* not running yet */ }
    requestAnimationFrame(poll);
  })();
};

const { browser, origin, close } = await startBrowser();
try {
  const sinceLoad = [], sinceStart = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext(phone); // a first visit: nothing cached or stored
    const page = await context.newPage();
    await page.addInitScript(watchMenu);
    await page.goto(`${origin}/index.html`);
    await page.waitForFunction(() => window.firstMenuFrame, null, { timeout: 120_000, polling: 50 });
    const [menu, load] = await page.evaluate(() => [window.firstMenuFrame, performance.getEntriesByType('navigation')[0].loadEventEnd]);
    sinceStart.push(menu);
    sinceLoad.push(menu - load);
    await context.close();
  }
  console.log(`first menu frame: median ${median(sinceLoad).toFixed(0)} ms after the load event, ` +
    `${median(sinceStart).toFixed(0)} ms after navigation start (${sinceStart.map(t => t.toFixed(0)).join(', ')})`);

  // The bot's first level: the times of the page's animation frames while it cleans.
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.frameTimes = [];
    const step = now => {
      window.frameTimes.push(now);
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  await page.goto(`${origin}/index.html?autoplay=1&seed=3`);
  const from = await until(page, 'state.activity === "Cleaning" && state.progress > 0');
  const count = await page.evaluate(() => window.frameTimes.length);
  const to = await until(page, `state.frame >= ${from.frame + 300} || state.activity !== "Cleaning"`, 600_000);
  const times = (await page.evaluate(() => window.frameTimes)).slice(count);
  const intervals = times.slice(1).map((t, i) => t - times[i]);
  const seconds = (times[times.length - 1] - times[0]) / 1000;
  console.log(`playing: ${((to.frame - from.frame) / seconds).toFixed(1)} game frames/s; frame time median ` +
    `${median(intervals).toFixed(1)} ms, 95th percentile ${quantile(intervals, 0.95).toFixed(1)} ms`);
  await context.close();
} finally {
  await close();
}

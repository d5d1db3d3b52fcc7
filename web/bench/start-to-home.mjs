// Times the page from its navigation to the game's start and to the home screen in headless
// chromium, each load in a fresh profile (nothing cached, an empty store), and prints the median.
//   node web/bench/start-to-home.mjs [BUILD_DIR] [LOADS]
import { resolve } from 'node:path';
import { openBrowser } from '../tests/browser.mjs';

const build = resolve(process.argv[2] || 'build/web');
const loads = Number(process.argv[3] || 5);
const browser = await openBrowser(build);
const times = [];
const starts = [];
try {
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${browser.url}/kelvaro.html?seed=1`);
    await page.waitForFunction(() => window.kelvaro.homeAt !== null, null, { timeout: 180000 });
    times.push(await page.evaluate(() => window.kelvaro.homeAt));
    starts.push(await page.evaluate(() => window.kelvaro.firstLineAt));
    await context.close();
  }
} finally {
  await browser.close();
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)].toFixed(0);
// The game's first log line: the page, the code and the packed files are loaded and the game starts.
console.log(`to the game's start, ${loads} loads (ms): ${starts.map((t) => t.toFixed(0)).join(' ')}; median ${median(starts)} ms`);
console.log(`to the home screen, ${loads} loads (ms): ${times.map((t) => t.toFixed(0)).join(' ')}; median ${median(times)} ms`);

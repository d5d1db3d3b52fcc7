// Times the page from its navigation to the home screen (the home's first log line) in headless
// chromium, each load in a fresh profile (nothing cached, an empty store), and prints the median.
//   node web/bench/start-to-home.mjs [BUILD_DIR] [LOADS]
import { resolve } from 'node:path';
import { openBrowser } from '../tests/browser.mjs';

const build = resolve(process.argv[2] || 'build/web');
const loads = Number(process.argv[3] || 5);
const browser = await openBrowser(build);
const times = [];
try {
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${browser.url}/kelvaro.html?seed=1`);
    await page.waitForFunction(() => window.kelvaro.homeAt !== null, null, { timeout: 180000 });
    times.push(await page.evaluate(() => window.kelvaro.homeAt));
    await context.close();
  }
} finally {
  await browser.close();
}
const sorted = [...times].sort((a, b) => a - b);
console.log(`start to home, ${loads} loads (ms): ${times.map((t) => t.toFixed(0)).join(' ')}`);
console.log(`median: ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms`);

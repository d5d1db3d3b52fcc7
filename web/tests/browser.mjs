// Debian's chromium, headless, driven through playwright-core (no browser of its own), with the
// built page served from this machine. Every request to another origin is refused and recorded.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (Debian package "chromium")');
}

export async function openBrowser(buildDir) {
  const server = await startServer(buildDir);
  const root = process.getuid && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // The sandbox needs user namespaces that root in a container does not get.
    chromiumSandbox: !root,
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-default-apps', '--no-first-run', '--disable-domain-reliability',
           '--metrics-recording-only'],
  });
  const outside = [];
  async function newContext(viewport = { width: 1280, height: 720 }, deviceScaleFactor = 1, touch = false) {
    const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: touch, isMobile: touch });
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (new URL(url).origin === server.url) return route.continue();
      outside.push(url);
      return route.abort('blockedbyclient');
    });
    return context;
  }
  return {
    url: server.url, outside, newContext,
    async close() { await browser.close(); await server.close(); },
  };
}

// Opens the game with a query (`script=home.txt`), and resolves when the game has ended (its
// script done) or the time is up; the page's log, exit code and any page errors come with it.
export async function playPage(page, base, query, timeoutMs = 180000) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${base}/kelvaro.html${query ? '?' + query : ''}`);
  try {
    await page.waitForFunction(() => window.kelvaro && window.kelvaro.exitCode !== null, null, { timeout: timeoutMs, polling: 250 });
  } catch { /* reported through the exit code below */ }
  const state = await page.evaluate(() => ({ log: window.kelvaro.log.slice(), exitCode: window.kelvaro.exitCode }));
  return { ...state, errors };
}

// A file the game wrote in the page's memory (a script's screenshot), as bytes.
export async function readGameFile(page, path) {
  const bytes = await page.evaluate((p) => {
    try { return Array.from(window.Module.FS.readFile(p)); } catch { return null; }
  }, path);
  return bytes ? Buffer.from(bytes) : null;
}

// The real game in Debian's chromium, headless: the scripts of the desktop driver run in the page
// (?script=), and the tests read the game's log, its screenshots and its saved store.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openBrowser, playPage, readGameFile } from './browser.mjs';
import { pngInfo } from './png.mjs';

const build = process.env.KELVARO_WEB_BUILD;
const output = join(build, 'test-output');
mkdirSync(output, { recursive: true });
let browser;

before(async () => { browser = await openBrowser(build); });
after(async () => {
  await browser.close();
  assert.deepEqual(browser.outside, [], 'the page asked for something outside its own origin');
});

function assertEnded(run, what) {
  assert.deepEqual(run.errors, [], `${what}: errors in the page`);
  assert.equal(run.exitCode, 0, `${what}: the game ended with ${run.exitCode}\n${run.log.slice(-15).join('\n')}`);
  // The packed fonts are cut down: every character the game drew must still be in them.
  const missing = run.log.filter((l) => l.includes('No installed font has the character'));
  assert.deepEqual(missing, [], `${what}: characters missing from the packed fonts`);
}

function assertLogHas(run, text) {
  assert.ok(run.log.some((l) => l.includes(text)), `no log line holds "${text}"`);
}

// A screenshot the game wrote: its size, and more than a flat fill. Kept for a person to look at.
async function assertPicture(page, file, width, height, keepAs) {
  const png = await readGameFile(page, '/' + file);
  assert.ok(png, `the game wrote no ${file}`);
  writeFileSync(join(output, keepAs), png);
  const info = pngInfo(png);
  assert.equal(`${info.width}x${info.height}`, `${width}x${height}`, `${file} has the wrong size`);
  assert.ok(info.colours > 50, `${file} looks blank (${info.colours} colours)`);
}

describe('the store outlasts a reload', () => {
  test('a first visit turns the sound off and picks German; the next visit finds both', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const first = await playPage(page, browser.url, 'script=home.txt&seed=1');
    assertEnded(first, 'first visit');
    assertLogHas(first, '[InitUserCommand] Creating new user');
    assertLogHas(first, '[AudioService] Music active=False');
    assertLogHas(first, '[ChangeLanguage] language=de texts=de');
    await assertPicture(page, 'home.png', 1280, 720, 'first-home.png');
    await assertPicture(page, 'settings-de.png', 1280, 720, 'first-settings-de.png');
    await page.evaluate(() => window.Module.kelvaroStoreIdle());

    // restart.txt expects the saved German, the silence and the music kept off.
    const second = await playPage(page, browser.url, 'script=restart.txt&seed=1');
    assertEnded(second, 'second visit');
    assert.ok(!second.log.some((l) => l.includes('Creating new user')), 'the second visit started afresh');
    await assertPicture(page, 'home-restart.png', 1280, 720, 'second-home.png');
    await context.close();
  });

  test('a browser that keeps nothing says so and the game plays on', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
    const page = await context.newPage();
    const run = await playPage(page, browser.url, 'script=home.txt&seed=1');
    assertEnded(run, 'without IndexedDB');
    assertLogHas(run, '[BrowserStorage] This browser keeps nothing');
    assertLogHas(run, '[ChangeLanguage] language=de texts=de');
    await context.close();
  });
});

describe('the page at the sizes families use', () => {
  const sizes = [
    { name: 'laptop', width: 1280, height: 720, scale: 1, touch: false },
    { name: 'phone', width: 390, height: 844, scale: 3, touch: true },
    { name: 'tablet', width: 1024, height: 768, scale: 1, touch: true, lang: 'ja' },
  ];
  for (const s of sizes) {
    test(`home and settings fill a ${s.width}x${s.height} ${s.name} at ${s.scale}x${s.lang ? ' in ' + s.lang : ''}`, async () => {
      const context = await browser.newContext({ width: s.width, height: s.height }, s.scale, s.touch);
      const page = await context.newPage();
      const run = await playPage(page, browser.url, `script=web-screens.txt&seed=1${s.lang ? '&lang=' + s.lang : ''}`);
      assertEnded(run, s.name);
      const w = s.width * s.scale;
      const h = s.height * s.scale;
      await assertPicture(page, 'home.png', w, h, `${s.name}-home.png`);
      await assertPicture(page, 'settings.png', w, h, `${s.name}-settings.png`);
      await context.close();
    });
  }
});

test('the canvas follows the window when it is resized or turned', async () => {
  const context = await browser.newContext({ width: 1280, height: 720 }, 2);
  const page = await context.newPage();
  await page.goto(`${browser.url}/kelvaro.html?script=web-idle.txt&seed=1`);
  await page.waitForFunction(() => window.kelvaro.homeAt !== null, null, { timeout: 120000 });
  const canvas = () => page.evaluate(() => `${window.Module.canvas.width}x${window.Module.canvas.height}`);
  assert.equal(await canvas(), '2560x1440');
  await page.setViewportSize({ width: 600, height: 900 });
  await page.waitForFunction(() => window.Module.canvas.width === 1200, null, { timeout: 10000 }).catch(() => {});
  assert.equal(await canvas(), '1200x1800');
  await context.close();
});

describe('the player and the page', () => {
  // The settings button's centre on a 1280x720 page (it sits in the top right corner).
  const SETTINGS = { x: 1203, y: 76 };

  async function openHome(context) {
    const page = await context.newPage();
    await page.goto(`${browser.url}/kelvaro.html?script=web-input.txt&seed=1`);
    await page.waitForFunction(() => window.kelvaro.homeAt !== null, null, { timeout: 120000 });
    return page;
  }

  const hasLog = (page, text) => page.evaluate((t) => window.kelvaro.log.some((l) => l.includes(t)), text);

  async function waitForLog(page, text) {
    await page.waitForFunction((t) => window.kelvaro.log.some((l) => l.includes(t)), text, { timeout: 60000 });
  }

  // As a player does: again, a moment later, while the screen is still on its way in and waits.
  async function until(page, text, act) {
    for (let tries = 0; tries < 30 && !(await hasLog(page, text)); tries++) {
      await act();
      await page.waitForTimeout(1000);
    }
    assert.ok(await hasLog(page, text), `no log line holds "${text}"`);
  }

  test('a click opens the settings, lets the sound start, and Escape goes back', async () => {
    const context = await browser.newContext();
    const page = await openHome(context);
    // Headless chromium lets sound start at once; a tablet's browser holds it as here until a touch.
    await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
    await until(page, 'Showing screen with id=Settings', () => page.mouse.click(SETTINGS.x, SETTINGS.y));
    const sound = await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext && window.Module.SDL2.audioContext.state);
    assert.equal(sound, 'running', 'the sound did not start on the first click');
    await until(page, 'Hiding screen with id=Settings', () => page.keyboard.press('Escape'));
    await page.waitForFunction(() => window.kelvaro.exitCode !== null, null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => window.kelvaro.exitCode), 0);
    await context.close();
  });

  test("the browser's back closes the settings and never leaves the page", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${browser.url}/kelvaro.html?script=web-idle.txt&seed=1`);
    await page.waitForFunction(() => window.kelvaro.homeAt !== null, null, { timeout: 120000 });
    const address = page.url();
    await until(page, 'Showing screen with id=Settings', () => page.mouse.click(SETTINGS.x, SETTINGS.y));
    await page.waitForTimeout(1500);  // the settings are in, and the back key's guard time is over
    await page.evaluate(() => history.back());
    await waitForLog(page, 'Hiding screen with id=Settings');
    await page.waitForTimeout(500);
    assert.equal(page.url(), address, 'the back step left the page');
    assert.equal(await page.evaluate(() => window.kelvaro.exitCode), null, 'the game ended');
    await context.close();
  });

  test('a touch opens the settings', async () => {
    const context = await browser.newContext({ width: 1280, height: 720 }, 1, true);
    const page = await openHome(context);
    await until(page, 'Showing screen with id=Settings', () => page.touchscreen.tap(SETTINGS.x, SETTINGS.y));
    await context.close();
  });

  test('a hidden page pauses the game and saves; shown again, it plays on', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${browser.url}/kelvaro.html?script=web-idle.txt&seed=1`);
    await page.waitForFunction(() => window.kelvaro.homeAt !== null, null, { timeout: 120000 });
    const mark = await page.evaluate(() => window.kelvaro.log.length);
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })));
    const hidden = await page.evaluate((m) => window.kelvaro.log.slice(m), mark);
    assert.ok(hidden.some((l) => l.includes('The page is hidden')), 'the game was not told');
    assert.ok(hidden.some((l) => l.includes('[StorageService::Save]')), 'the game did not save when hidden');
    await page.evaluate(() => window.Module.kelvaroStoreIdle());
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })));
    await waitForLog(page, 'The page is shown again');
    await context.close();
  });
});

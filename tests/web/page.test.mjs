// The web build in the system Chromium, headless at a phone's size with touch: the page reads the
// same state dump as the headless runs (window.dentistState()). Run by `make test` when the web
// build is there: `node --test tests/web/`.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
let browser;
let server;
let origin;

before(async () => {
  server = await serve();
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Opens the page with `query` and waits for the main menu in place; returns its dump.
async function open(page, query = '') {
  await page.goto(`${origin}/index.html${query}`);
  return until(page, 'state.panel === "MainPanel" && state.time > 2'); // past the menu's entrance
}

// Waits until `condition`, an expression on the dump `state` run in the page, holds; returns the dump.
// Generous: a software renderer on a busy machine draws a few frames a second.
async function until(page, condition, timeout = 180_000) {
  const handle = await page.waitForFunction(`(() => { const state = window.dentistState && window.Module &&
      Module.calledRun ? dentistState() : null; return state && (${condition}) && state; })()`, null,
  { timeout, polling: 100 });
  return handle.jsonValue();
}

// A button's centre in CSS pixels of the page, from its place in the dump (fractions of the canvas).
async function buttonAt(page, state, name) {
  const button = state.screens.flatMap(canvas => canvas.buttons).find(b => b.name === name || b.label === name);
  assert.ok(button, `no button ${name} in ${JSON.stringify(state.screens)}`);
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + button.at[0] * box.width, y: box.y + button.at[1] * box.height };
}

// Statistics of the canvas's pixels: how many distinct colours, and the colour at a fraction of it.
function canvasPixels(page, at) {
  return page.evaluate(([x, y]) => {
    const source = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = source.width;
    copy.height = source.height;
    const context = copy.getContext('2d');
    context.drawImage(source, 0, 0);
    const data = context.getImageData(0, 0, copy.width, copy.height).data;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    const p = context.getImageData(Math.floor(x * copy.width), Math.floor(y * copy.height), 1, 1).data;
    return { width: copy.width, height: copy.height, colours: colours.size, at: [p[0], p[1], p[2]] };
  }, at);
}

test('the main menu fills a portrait phone screen at its pixel ratio and is drawn', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const state = await open(page);
  const start = state.screens.flatMap(canvas => canvas.buttons).find(b => b.name === 'Start' || b.label === 'START');
  assert.ok(start, 'the START button is shown');
  // The button's left part, beside its white label.
  const pixels = await canvasPixels(page, [start.at[0] - 0.26, start.at[1]]);
  assert.equal(pixels.height, Math.round(915 * 2.625), 'the canvas has the device pixels of the height');
  assert.ok(pixels.width < pixels.height, 'portrait');
  assert.ok(pixels.colours > 50, `a drawn scene, not a cleared screen (${pixels.colours} colours)`);
  const [r, g, b] = pixels.at;
  assert.ok(g > r + 40 && g > b + 40, `the START button is green (${pixels.at})`);
  await context.close();
});

test('a finger starts a level and a touch drag steers the tool over the teeth until it lifts', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const menu = await open(page);
  const start = await buttonAt(page, menu, 'Start');
  await page.touchscreen.tap(start.x, start.y);
  const before = await until(page, 'state.gameState === "Game" && state.activity === "Cleaning" && state.tool');
  const progressOf = state => state.progress ?? 0;
  const box = await page.locator('#canvas').boundingBox();
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: box.x + x * box.width, y: box.y + y * box.height }],
  });
  // Each move waits for a frame that saw it, so the tool follows the finger however slowly the
  // software renderer draws; rows across the teeth, left to right and back, until the cleaning shows.
  let state = before;
  const toolStates = new Set();
  const moveTo = async (x, y) => {
    await touch('touchMove', x, y);
    state = await until(page, `state.frame > ${state.frame}`);
    toolStates.add(state.tool.state);
  };
  await touch('touchStart', 0.5, 0.6);
  await moveTo(0.5, 0.5);
  const rows = [0.5, 0.47, 0.53, 0.485, 0.515];
  for (let sweep = 0; sweep < 4 * rows.length && progressOf(state) <= progressOf(before); ++sweep) {
    const y = rows[sweep % rows.length];
    for (let step = 0; step <= 20; ++step) {
      const t = step / 20;
      await moveTo(0.35 + 0.3 * (sweep % 2 ? 1 - t : t), y);
    }
  }
  assert.ok(toolStates.has('Activated'), `the finger works the spray (${[...toolStates]})`);
  assert.ok(progressOf(state) > progressOf(before),
    `the cleaning progresses under the finger (${progressOf(before)} -> ${progressOf(state)})`);
  await touch('touchEnd');
  const released = await until(page, 'state.tool.state === "Idle"');
  assert.equal(released.activity, 'Cleaning');
  assert.ok(progressOf(released) >= progressOf(state), 'the progress is kept');
  await context.close();
});

test('the bot wins a level in the browser, and the level and coins survive a reload', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await open(page, '?autoplay=1&seed=3');
  const won = await until(page, 'state.popup === "WinPopup"', 600_000);
  assert.equal(won.gameState, 'End');
  assert.equal(won.level, 2, 'the win moved the player on');
  assert.ok(won.coins > 0, 'the win paid coins');
  // The bot quits, which saves; the page then writes its storage.
  await page.waitForFunction(() => dentistState() === null && Module.dentistStored > 0, null, { timeout: 180_000 });
  await page.goto(`${origin}/index.html`);
  const reloaded = await until(page, 'state.panel === "MainPanel"');
  assert.equal(reloaded.level, 2, 'the next level after a reload');
  assert.equal(reloaded.coins, won.coins, 'the coins the win paid are kept');
  await context.close();
});

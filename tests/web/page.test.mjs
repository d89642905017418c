// The web page played in headless Chromium at a phone's size, by touch (phone.mjs). Run by
// `make web-test`, and by `make test` when the web build is there: `node --test tests/web/`.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Finger, buttonIn, open, phone, startBrowser, tapButton, until } from './phone.mjs';

let browser;
let origin;
let close;

before(async () => {
  ({ browser, origin, close } = await startBrowser());
});

after(async () => {
  await close?.();
});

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
  const start = buttonIn(await open(page, origin), 'Start');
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
  await tapButton(page, await open(page, origin), 'Start');
  const before = await until(page, 'state.gameState === "Game" && state.activity === "Cleaning" && state.tool');
  const progressOf = state => state.progress ?? 0;
  const finger = await Finger.on(page, before);
  const toolStates = new Set();
  await finger.down(0.5, 0.6);
  // The tool follows the finger across the mouth: held at each side until it stops, its working end
  // goes across and comes back (sideways, along x: pressing on a tooth moves it in depth too).
  const tipAt = async x => {
    let last = null;
    for (let frame = 0; frame < 120; ++frame) {
      const tip = (await finger.moveTo(x, 0.5)).tool.tip;
      if (last && Math.hypot(...tip.map((value, i) => value - last[i])) < 1e-5) break;
      last = tip;
    }
    return last;
  };
  const [left, right, leftAgain] = [await tipAt(0.35), await tipAt(0.65), await tipAt(0.35)];
  const across = right[0] - left[0], back = leftAgain[0] - right[0];
  assert.ok(Math.abs(across) > 0.05 && Math.sign(back) === -Math.sign(across) && Math.abs(back) > Math.abs(across) / 2,
    `the tool moves with the finger (${left} -> ${right} -> ${leftAgain})`);
  await finger.sweepTeeth(state => progressOf(state) > progressOf(before), { seen: state => toolStates.add(state.tool.state) });
  const swept = finger.state;
  assert.ok(toolStates.has('Activated'), `the finger works the spray (${[...toolStates]})`);
  assert.ok(progressOf(swept) > progressOf(before),
    `the cleaning progresses under the finger (${progressOf(before)} -> ${progressOf(swept)})`);
  await finger.lift();
  const released = await until(page, 'state.tool.state === "Idle"');
  assert.equal(released.activity, 'Cleaning');
  assert.ok(progressOf(released) >= progressOf(swept), 'the progress is kept');
  await context.close();
});

test('the bot wins a level in the browser, and the level and coins survive a reload', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await open(page, origin, '?autoplay=1&seed=3');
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

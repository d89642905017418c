// Pictures of the web page at a phone's size, by touch, at the page's pixel ratio: the main menu,
// the first level's cleaning under the finger and its win popup. `node tests/web/screenshots.mjs
// [FOLDER]` (default docs/screenshots) writes web-menu.png, web-activity.png, web-win-popup.png.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Finger, open, phone, startBrowser, tapButton, until } from './phone.mjs';

const folder = process.argv[2] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../docs/screenshots');
const settle = 30; // frames for a screen's entrance to finish

const { browser, origin, close } = await startBrowser();
try {
  const page = await (await browser.newContext(phone)).newPage();
  const shot = async name => {
    await page.screenshot({ path: path.join(folder, name) });
    console.log(`wrote ${path.join(folder, name)}`);
  };
  const menu = await open(page, origin);
  await until(page, `state.frame > ${menu.frame + settle}`);
  await shot('web-menu.png');

  await tapButton(page, menu, 'Start');
  const level = await until(page, 'state.activity === "Cleaning" && state.tool');
  const finger = await Finger.on(page, level);
  await finger.down(0.5, 0.6);
  await finger.moveTo(0.5, 0.5);
  if (!await finger.sweepTeeth(state => state.progress >= 0.4, { sweeps: 200 })) throw new Error('the cleaning stalled');
  await shot('web-activity.png'); // the finger still down: the spray at work

  if (!await finger.sweepTeeth(state => state.popup === 'WinPopup', { sweeps: 400 })) throw new Error('no win');
  await finger.lift();
  await until(page, `state.popup === "WinPopup" && state.frame > ${finger.state.frame + settle} &&
      state.screens.some(canvas => canvas.buttons.some(b => b.name === "Continue" && b.interactable))`);
  await shot('web-win-popup.png');
} finally {
  await close();
}

// The web build in the system Chromium, headless at a phone's size with touch, observed through
// the same state dump as the headless runs (window.dentistState()). Shared by the browser tests and
// the screenshot script.
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

// Serves build/web on a free port and starts the browser; close() ends both.
export async function startBrowser() {
  const server = await serve();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  return {
    browser,
    origin: `http://127.0.0.1:${server.address().port}`,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// Waits until `condition`, an expression on the dump `state` run in the page, holds; returns the dump.
// Generous: a software renderer on a busy machine draws a few frames a second.
export async function until(page, condition, timeout = 180_000) {
  const handle = await page.waitForFunction(`(() => { const state = window.dentistState && window.Module &&
      Module.calledRun ? dentistState() : null; return state && (${condition}) && state; })()`, null,
  { timeout, polling: 100 });
  return handle.jsonValue();
}

// Opens the page at `origin` with `query` and waits for the main menu in place; returns its dump.
export async function open(page, origin, query = '') {
  await page.goto(`${origin}/index.html${query}`);
  return until(page, 'state.panel === "MainPanel" && state.time > 2'); // past the menu's entrance
}

// The shown button named or labelled `name` in the dump; throws when there is none.
export function buttonIn(state, name) {
  const button = state.screens.flatMap(canvas => canvas.buttons).find(b => b.name === name || b.label === name);
  if (!button) throw new Error(`no button ${name} in ${JSON.stringify(state.screens)}`);
  return button;
}

// A point at fractions of the canvas, in CSS pixels of the page.
async function canvasPoint(page, [x, y]) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + x * box.width, y: box.y + y * box.height };
}

// Taps the button named or labelled `name` in the dump `state`.
export async function tapButton(page, state, name) {
  const at = await canvasPoint(page, buttonIn(state, name).at);
  await page.touchscreen.tap(at.x, at.y);
}

// One finger on the canvas. Each move waits for a frame that saw it, so the game follows the finger
// however slowly the software renderer draws; `state` is the dump of that frame.
export class Finger {
  constructor(page, cdp, state) {
    this.page = page;
    this.cdp = cdp;
    this.state = state;
  }

  static async on(page, state) {
    return new Finger(page, await page.context().newCDPSession(page), state);
  }

  async send(type, at) {
    const touchPoints = at ? [await canvasPoint(this.page, at)] : [];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    this.state = await until(this.page, `state.frame > ${this.state.frame}`);
    return this.state;
  }

  down(x, y) { return this.send('touchStart', [x, y]); }
  moveTo(x, y) { return this.send('touchMove', [x, y]); }
  lift() { return this.send('touchEnd'); }

  // Sweeps rows across the teeth, left to right and back, until `done(state)` or `sweeps` rows;
  // `seen(state)` sees every frame. Returns whether `done` came.
  async sweepTeeth(done, { sweeps = 20, seen = () => {} } = {}) {
    const rows = [0.5, 0.47, 0.53, 0.485, 0.515];
    for (let sweep = 0; sweep < sweeps; ++sweep) {
      for (let step = 0; step <= 20; ++step) {
        const t = sweep % 2 ? 1 - step / 20 : step / 20;
        seen(await this.moveTo(0.35 + 0.3 * t, rows[sweep % rows.length]));
        if (done(this.state)) return true;
      }
    }
    return false;
  }
}

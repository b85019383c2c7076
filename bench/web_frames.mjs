// What the browser version's frames cost, in headless Chromium with a
// phone's viewport (390 × 844 at 3): navigation to the drawn menu, and on the
// largest memory board the clock's frames and a whole redrawn frame,
// rasterised (a one-pixel read makes the canvas finish its drawing).
//
//   node bench/web_frames.mjs [--site build-web/site] [--runs 5]
//
// Needs the site (scripts/web build) and the browser test's playwright-core
// (scripts/setup). Prints one line of figures per measure, medians of the runs.

import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = option('--site', 'build-web/site');
const runs = Number(option('--runs', 5));
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.webp': 'image/webp',
  '.png': 'image/png', '.wav': 'audio/wav', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json' };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = http.createServer((request, response) => {
  const asked = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/\/$/, '/index.html');
  const file = path.resolve(site, `.${asked}`);
  if (!file.startsWith(path.resolve(site) + path.sep)) return response.writeHead(403).end();
  fs.readFile(file, (error, body) => {
    if (error) return response.writeHead(404).end();
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream' }).end(body);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: process.env.ZELQUOR_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'] });

const figures = { menuDrawnMs: [], clockEngineMs: [], clockDrawMs: [], wholeFrameMs: [] };
for (let run = 0; run < runs; run++) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.evaluate(() => window.zelquor.ready);
  figures.menuDrawnMs.push(await page.evaluate(() => performance.getEntriesByName('zelquor-menu-drawn')[0].startTime));
  const result = await page.evaluate(async () => {
    const find = (e, n) => (e.name === n ? e : (e.children ?? []).map((c) => find(c, n)).find(Boolean));
    const dump = () => JSON.parse(window.zelquor.dump());
    const canvas = document.getElementById('game');
    const tapAt = (e, d) => {
      const [x, y, w, h] = e.rect;
      const [wx, wy, ww, wh] = d.window;
      const point = { clientX: (x + w / 2 - wx) / ww * innerWidth, clientY: (wy + wh - y - h / 2) / wh * innerHeight,
        pointerId: 7, pointerType: 'touch', bubbles: true };
      canvas.dispatchEvent(new PointerEvent('pointerdown', point));
      canvas.dispatchEvent(new PointerEvent('pointerup', point));
    };
    const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
    let d = dump();
    tapAt(find(d.root, 'botonVeryHard'), d);
    await sleep(1500);
    d = dump();
    const cell = (find(d.root, 'board')?.children ?? []).find((c) => c.tag === 'cell');
    tapAt(cell, d);  // the first card starts the clock
    await sleep(800);
    window.zelquor.frameTimes();
    await sleep(2000);
    const clock = window.zelquor.frameTimes();
    // A whole frame: everything drawn again, and the canvas made to finish.
    const ctx = canvas.getContext('2d');
    const whole = [];
    for (let i = 0; i < 30; i++) {
      const start = performance.now();
      Module._zelquor_redraw(Module.zelquorFrontEnd);
      Module._zelquor_frame(Module.zelquorFrontEnd, performance.now());
      ctx.getImageData(0, 0, 1, 1);
      whole.push(performance.now() - start);
      await sleep(20);
    }
    return { clock, whole, cards: (find(d.root, 'board')?.children ?? []).filter((c) => c.tag === 'cell').length };
  });
  figures.clockEngineMs.push(median(result.clock.map((f) => f.engineMs)));
  figures.clockDrawMs.push(median(result.clock.map((f) => f.drawMs)));
  figures.wholeFrameMs.push(median(result.whole));
  figures.cards = result.cards;
  await context.close();
}
await browser.close();
server.close();
console.log(`largest board: ${figures.cards} cards, ${runs} runs, medians of the runs' medians`);
for (const [name, values] of Object.entries(figures)) {
  if (Array.isArray(values)) console.log(`${name}: ${median(values).toFixed(2)} (runs: ${values.map((v) => v.toFixed(2)).join(', ')})`);
}

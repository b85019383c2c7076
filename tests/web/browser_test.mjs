// The web build played in headless Chromium as a phone would show it:
//
//   node tests/web/browser_test.mjs --site build-web/site --zelquor build/zelquor --out DIR
//
// Checks the site's .gz files and the step that makes them. Serves the site
// on 127.0.0.1 (the .gz to a browser that takes gzip); with the game's code
// held back, sees the loading view at its first paint in three shapes, its
// bar counting what came, and its failure line when the code is missing or
// broken. Then opens the main menu, plays a whole easy
// memory game by touch (the card faces are in the page's dump), reloads and
// finds the time among the records, opens the sudoku, and times the frames
// of the largest memory board, then hides the page for ten seconds with its
// clock running. Turns the phone mid-game to landscape and
// back, and finds each shape laid out as a page opened at it. The same three screens from the headless
// program must lay out alike: the same rects, no text past its box or too
// small, and a close picture. Prints a `FIGURES {...}` line to quote and
// leaves the screenshots in DIR. Where this machine has no Chromium
// ($ZELQUOR_CHROMIUM, else `chromium` on the PATH) it says so and passes.

import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

// A phone: 390 × 844 CSS pixels at three device pixels each, so the
// headless program's window of the same device pixels has the same canvas.
const VIEWPORT = { width: 390, height: 844 };
const PIXEL_RATIO = 3;
const HEADLESS_WINDOW = `${VIEWPORT.width * PIXEL_RATIO}x${VIEWPORT.height * PIXEL_RATIO}`;
const PHONE = { viewport: VIEWPORT, deviceScaleFactor: PIXEL_RATIO, isMobile: true, hasTouch: true, locale: 'en-US' };
const CHROMIUM_ARGS = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic'];

// Canvas units a rect may move between the two builds: the rounding of an edge.
const RECT_TOLERANCE = 1;
// A glyph's ink may reach this far past its box.
const INK_TOLERANCE = 1;
// The smallest text the design allows, in canvas units (platform::kSmallestText).
const SMALLEST_TEXT = 24;
// Screenshots are compared in greyscale at an eighth of their size, where
// a glyph is a pixel or two and the browser's and cairo's antialiasing
// mostly averages out: absolute differences, 0..255, over the whole screen
// and over the worst block of COARSE_BLOCK × COARSE_BLOCK coarse pixels
// (44 canvas units, a small button). Measured on this build: the browser
// against the headless program differs by a mean of 1.9 to 2.2 (every edge
// of the WebP art and of the text) and 13 to 17 in the worst block; a
// button or the title erased makes the worst block 84 to 168, a button
// drawn 9 canvas units aside 41 to 49, but the mean only 2.2 to 5. So the
// block catches what is lost or misplaced, the mean a wrong colour or
// backdrop; the rects' check sees a move of a unit in the layout.
const COARSE_SCALE = 8;
const COARSE_BLOCK = 6;
const COARSE_MEAN_LIMIT = 3;
const COARSE_BLOCK_LIMIT = 40;

// Longest waits, in milliseconds of wall time.
const READY_TIMEOUT = 20000;
const SCREEN_TIMEOUT = 10000;
const SETTLE_TIMEOUT = 5000;
const WHOLE_RUN_TIMEOUT = 130000;
// Wall time for a screen to finish its entrance before a screenshot, as
// the headless script's waits give it game time.
const SETTLE_MS = 600;

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webp': 'image/webp',
  '.png': 'image/png',
  '.wav': 'audio/wav',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.data': 'application/octet-stream',
};

class Failure extends Error {}

function fail(message) {
  throw new Failure(message);
}

// Options ---------------------------------------------------------------------------------

function parseArguments(argv) {
  const options = { site: 'build-web/site', zelquor: 'build/zelquor', out: null };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in options) || argv[i + 1] === undefined) {
      fail(`usage: browser_test.mjs --site SITE_DIR --zelquor ZELQUOR --out OUT_DIR (not "${argv[i]}")`);
    }
    options[key] = argv[i + 1];
  }
  if (!options.out) fail('browser_test.mjs: --out OUT_DIR is needed for the screenshots');
  return Object.fromEntries(Object.entries(options).map(([key, value]) => [key, path.resolve(value)]));
}

function isExecutable(file) {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

// The browser to use, or why there is none.
function findChromium() {
  const chosen = process.env.ZELQUOR_CHROMIUM;
  if (chosen) {
    return isExecutable(chosen) ? { executable: chosen } : { missing: `$ZELQUOR_CHROMIUM (${chosen}) is not an executable` };
  }
  for (const folder of (process.env.PATH || '').split(path.delimiter).filter(Boolean)) {
    const candidate = path.join(folder, 'chromium');
    if (isExecutable(candidate)) return { executable: candidate };
  }
  return { missing: 'no chromium on the PATH and no $ZELQUOR_CHROMIUM' };
}

// The site, served as a static host would ------------------------------------------------

// Files the server holds back: of each, a fraction of its bytes goes out at
// once and the rest when the hold is released, so that the page can be seen
// while its code is on its way however fast this machine is.
class Holds {
  constructor() {
    this.held = new Map();
  }

  // Holds each file named (by its address) after that fraction; the release.
  hold(fractions) {
    let release;
    const until = new Promise((resolve) => { release = resolve; });
    for (const [urlPath, fraction] of Object.entries(fractions)) this.held.set(urlPath, { fraction, until });
    return () => {
      for (const urlPath of Object.keys(fractions)) this.held.delete(urlPath);
      release();
    };
  }

  of(urlPath) {
    return this.held.get(urlPath);
  }
}

// A file's .gz goes, where the build made one, to a browser that accepts
// gzip, as nginx's gzip_static sends it: so the whole play runs on them.
function serveSite(folder, holds) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, urlPath.endsWith('/') ? `${urlPath}index.html` : urlPath);
    const type = MIME_TYPES[path.extname(file).toLowerCase()];
    if (!file.startsWith(root + path.sep) || !type || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
    let body = file;
    if (fs.existsSync(`${file}.gz`)) {
      headers.Vary = 'Accept-Encoding';
      if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        body = `${file}.gz`;
        headers['Content-Encoding'] = 'gzip';
      }
    }
    const bytes = fs.readFileSync(body);
    response.writeHead(200, { ...headers, 'Content-Length': bytes.length });
    const held = holds.of(urlPath);
    if (!held) {
      response.end(bytes);
      return;
    }
    const sentFirst = Math.floor(bytes.length * held.fraction);
    response.write(bytes.subarray(0, sentFirst));
    held.until.then(() => response.end(bytes.subarray(sentFirst)));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({ url: `http://127.0.0.1:${server.address().port}/`, server }));
  });
}

// Dumps --------------------------------------------------------------------------------------

function* walk(element) {
  yield element;
  for (const child of element.children) yield* walk(child);
}

function rootsOf(dump) {
  return [dump.root, ...dump.persistent, ...(dump.overlay ? [dump.overlay] : [])];
}

// The element a tap by name reaches, as the automation mode finds it: the overlay's first.
function named(dump, name) {
  const onTop = dump.overlay && [...walk(dump.overlay)].find((e) => e.name === name && e.visible);
  if (onTop) return onTop;
  for (const root of rootsOf(dump)) {
    const found = [...walk(root)].find((e) => e.name === name);
    if (found) return found;
  }
  return null;
}

function firstText(element) {
  return [...walk(element)].find((e) => 'text' in e)?.text;
}

// Every element under a key that names it in both builds: its path, each
// step with its place among siblings of its name (the cards are all "cell"),
// and whether the player sees it (shown, not faded out).
function keyedElements(dump) {
  const out = new Map();
  const visitAll = (elements, prefix, alpha) => {
    const counts = {};
    for (const element of elements) {
      const k = counts[element.name] = (counts[element.name] ?? -1) + 1;
      const key = `${prefix}${element.name}${k ? `[${k}]` : ''}`;
      const seen = alpha * (element.alpha ?? 1);
      out.set(key, { element, shown: element.visible && seen > 0.01 });
      visitAll(element.children, `${key}/`, seen);
    }
  };
  visitAll(rootsOf(dump), '', 1);
  return out;
}

const isButton = (e) => 'interactable' in e;
const isShownText = (e) => Boolean(e.text) && e.textColor[3] > 0.01;
const formatRect = (rect) => `[${rect.map((v) => v.toFixed(1)).join(', ')}]`;
const within = (inner, outer, tolerance) => inner[0] >= outer[0] - tolerance && inner[1] >= outer[1] - tolerance &&
  inner[0] + inner[2] <= outer[0] + outer[2] + tolerance && inner[1] + inner[3] <= outer[1] + outer[3] + tolerance;

// Each shown button and text of the headless screen that the browser shows
// elsewhere, with other words, or not at all. Both dealt with one seed.
function rectDifferences(headless, browser) {
  const found = [];
  const theirs = keyedElements(browser);
  for (const [key, { element, shown }] of keyedElements(headless)) {
    if (!shown || !(isButton(element) || isShownText(element))) continue;
    const other = theirs.get(key);
    if (!other?.shown) {
      found.push(`${key} is not shown in the browser`);
    } else if (element.rect.some((v, i) => Math.abs(v - other.element.rect[i]) > RECT_TOLERANCE)) {
      found.push(`${key} lies at ${formatRect(other.element.rect)} in the browser, ${formatRect(element.rect)} headless`);
    } else if (isShownText(element) && element.text !== other.element.text) {
      found.push(`${key} says ${JSON.stringify(other.element.text)} in the browser, ${JSON.stringify(element.text)} headless`);
    }
  }
  return found;
}

// Texts the browser cut off or drew below the smallest size.
function textProblems(dump) {
  const found = [];
  for (const [key, { element, shown }] of keyedElements(dump)) {
    if (!shown || !isShownText(element)) continue;
    if (element.fontSize < SMALLEST_TEXT - 1e-3) {
      found.push(`${key}: ${JSON.stringify(element.text)} is drawn at ${element.fontSize}, below ${SMALLEST_TEXT}`);
    }
    if (element.ink && !within(element.ink, element.rect, INK_TOLERANCE)) {
      found.push(`${key}: ${JSON.stringify(element.text)} has its ink ${formatRect(element.ink)} ` +
        `outside its box ${formatRect(element.rect)}`);
    }
  }
  return found;
}

// The cards of a memory board still in play, by face picture.
function cardsByFace(dump) {
  const faces = new Map();
  for (const cell of named(dump, 'board')?.children ?? []) {
    if (cell.tag !== 'cell' || !cell.visible || cell.children.length === 0) continue;
    const face = cell.children[0].children[1].picture;
    faces.set(face, [...(faces.get(face) ?? []), cell]);
  }
  return faces;
}

const cellsOf = (dump) => (named(dump, 'board')?.children ?? []).filter((e) => e.tag === 'cell');
const dealt = (dump) => cellsOf(dump).length > 0 && cellsOf(dump).every((e) => e.visible && e.children.length > 0);
const sameCell = (dump, cell) => cellsOf(dump).find((e) => e.rect.every((v, i) => v === cell.rect[i]));
const faceUp = (cell) => cell !== undefined && cell.children.length > 0 && cell.children[0].children[1].visible;
const cleared = (cell) => cell === undefined || !cell.visible || cell.children.length === 0;

// The page ---------------------------------------------------------------------------------

class GamePage {
  constructor(page, outDir) {
    this.page = page;
    this.outDir = outDir;
    this.pageErrors = [];
    this.consoleErrors = [];
    this.failedRequests = [];
    page.on('pageerror', (error) => this.pageErrors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.consoleErrors.push(`${message.text()} (${message.location().url})`);
    });
    // The reload cuts off the pictures still preloading: not a fault.
    page.on('requestfailed', (request) => {
      const why = request.failure()?.errorText ?? 'failed';
      if (why !== 'net::ERR_ABORTED') this.failedRequests.push(`${request.url()}: ${why}`);
    });
    page.on('response', (response) => {
      if (response.status() >= 400) this.failedRequests.push(`${response.url()}: ${response.status()}`);
    });
  }

  checkNoPageError() {
    if (this.pageErrors.length) fail(`the page threw: ${this.pageErrors.join(' | ')}`);
  }

  // Opens (or reloads) the page and waits for its first main menu; the
  // milliseconds from the navigation to that menu.
  async open(url) {
    const loading = { timeout: READY_TIMEOUT };
    await (url ? this.page.goto(url, loading) : this.page.reload(loading));
    const ready = await this.page.evaluate((timeout) => Promise.race([window.zelquor.ready.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), timeout))]), READY_TIMEOUT);
    if (!ready) {
      this.checkNoPageError();
      fail(`the main menu was not drawn within ${READY_TIMEOUT / 1000} s of opening the page`);
    }
    const drawnAt = await this.page.evaluate(() => performance.getEntriesByName('zelquor-menu-drawn')[0]?.startTime);
    if (drawnAt === undefined) fail('zelquor.ready resolved without the "zelquor-menu-drawn" mark');
    [this.cssWidth, this.cssHeight] = await this.page.evaluate(() => [innerWidth, innerHeight]);
    return drawnAt;
  }

  async dump() {
    const text = await this.page.evaluate(() => window.zelquor.dump());
    if (!text) fail('zelquor.dump() gave nothing');
    return JSON.parse(text);
  }

  async waitFor(what, condition, timeout = SCREEN_TIMEOUT) {
    const until = Date.now() + timeout;
    for (;;) {
      this.checkNoPageError();
      const dump = await this.dump();
      if (condition(dump)) return dump;
      if (Date.now() > until) fail(`waited ${timeout / 1000} s for ${what}; the page shows "${dump.screen}"`);
      await sleep(40);
    }
  }

  waitForScreen(screen) {
    return this.waitFor(`the screen "${screen}"`, (dump) => dump.screen === screen);
  }

  // A touch on the middle of an element, from canvas units (y upward, the
  // dump's window spanning the viewport) to CSS pixels from the top left.
  async tap(element, dump) {
    const [x, y, w, h] = element.rect;
    const [wx, wy, ww, wh] = dump.window;
    const cssX = (x + w / 2 - wx) / ww * this.cssWidth;
    const cssY = (wy + wh - (y + h / 2)) / wh * this.cssHeight;
    if (!(cssX >= 0 && cssX <= this.cssWidth && cssY >= 0 && cssY <= this.cssHeight)) {
      fail(`${element.name} at ${formatRect(element.rect)} lies off the viewport`);
    }
    await this.page.touchscreen.tap(cssX, cssY);
  }

  async tapNamed(name) {
    const dump = await this.dump();
    const element = named(dump, name);
    if (!element?.visible) fail(`no shown "${name}" on "${dump.screen}"`);
    await this.tap(element, dump);
  }

  async screenshot(name) {
    const file = path.join(this.outDir, `browser_${name}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }
}

// The headless program ---------------------------------------------------------------------

// Both sides deal with one seed, so that a screen shows the same cards and
// clues in the browser and in the headless program. Each run starts afresh
// with it: run 1 photographs the menu and an easy game, run 2 the sudoku,
// as the browser's fresh page does.
const SEED = 7;
const HEADLESS_SCREENS = [
  { run: 1, name: 'menu', screen: 'Inicio', steps: ['wait 0.5'] },
  { run: 1, name: 'memory_easy', screen: 'Memory game', steps: ['tap botonEasy', 'wait 2'] },
  { run: 2, name: 'sudoku', screen: 'Sudoku', steps: ['wait 0.5', 'tap botonSudoku', 'wait 5'] },
];

// Dumps and screenshots of the screens above from the headless program at
// the phone's device pixels.
async function runHeadless(zelquor, outDir) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zelquor-web-test-'));
  const shotOf = (name) => path.join(outDir, `headless_${name}.png`);
  const dumpOf = (name) => path.join(work, `${name}.json`);
  if (/\s/.test(work + outDir)) fail(`the automation mode reads file names as words: ${outDir} may hold no spaces`);
  try {
    for (const run of new Set(HEADLESS_SCREENS.map((screen) => screen.run))) {
      const script = HEADLESS_SCREENS.filter((screen) => screen.run === run)
        .flatMap(({ name, steps }) => [...steps, `dump ${dumpOf(name)}`, `screenshot ${shotOf(name)}`]);
      const scriptFile = path.join(work, `script${run}.txt`);
      fs.writeFileSync(scriptFile, `${script.join('\n')}\n`);
      const args = ['--headless', '--window', HEADLESS_WINDOW, '--device-language', 'en', '--seed', String(SEED),
        '--data-dir', path.join(work, `data${run}`), '--script', scriptFile];
      const child = spawn(zelquor, args, { cwd: work, stdio: ['ignore', 'ignore', 'pipe'] });
      let errors = '';
      child.stderr.on('data', (chunk) => { errors += chunk; });
      const code = await new Promise((resolve, reject) => {
        child.once('error', reject);
        child.once('close', resolve);
      });
      if (code !== 0) fail(`the headless program exited with ${code}:\n${errors.trim().split('\n').slice(-10).join('\n')}`);
    }
    const screens = {};
    for (const { name, screen } of HEADLESS_SCREENS) {
      const dump = JSON.parse(fs.readFileSync(dumpOf(name), 'utf8'));
      if (dump.screen !== screen) fail(`the headless program showed "${dump.screen}", not "${screen}"`);
      screens[name] = { dump, screenshot: shotOf(name) };
    }
    return screens;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Pictures -----------------------------------------------------------------------------------

// How much two PNGs differ in greyscale at 1/COARSE_SCALE of the
// reference's size: the mean and the worst block's mean, decoded and scaled
// by the browser itself. Writes the difference, brightened.
async function coarseDifference(browser, shown, reference, diffFile) {
  const page = await browser.newPage();
  try {
    const asUrl = (file) => `data:image/png;base64,${fs.readFileSync(file).toString('base64')}`;
    const result = await page.evaluate(async ([a, b, scale, block]) => {
      const load = (src) => new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = () => reject(new Error('a screenshot does not decode'));
        image.src = src;
      });
      const [first, second] = await Promise.all([load(a), load(b)]);
      const width = Math.max(1, Math.round(second.naturalWidth / scale));
      const height = Math.max(1, Math.round(second.naturalHeight / scale));
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.imageSmoothingQuality = 'high';
      const grey = (image) => {
        context.drawImage(image, 0, 0, width, height);
        const rgba = context.getImageData(0, 0, width, height).data;
        return Float32Array.from({ length: width * height },
          (_, i) => 0.299 * rgba[4 * i] + 0.587 * rgba[4 * i + 1] + 0.114 * rgba[4 * i + 2]);
      };
      const [p, q] = [grey(first), grey(second)];
      const difference = Float32Array.from(p, (value, i) => Math.abs(value - q[i]));
      const meanOver = (x0, y0, w, h) => {
        let total = 0;
        for (let y = y0; y < y0 + h; y++) {
          for (let x = x0; x < x0 + w; x++) total += difference[y * width + x];
        }
        return total / (w * h);
      };
      // Blocks overlap by half, so that a fault on a block's edge still fills one.
      let worst = 0;
      for (let y = 0; y + block <= height; y += block / 2) {
        for (let x = 0; x + block <= width; x += block / 2) {
          worst = Math.max(worst, meanOver(x, y, block, block));
        }
      }
      const picture = context.createImageData(width, height);
      difference.forEach((d, i) => {
        const shade = Math.min(255, 4 * d);
        picture.data.set([shade, shade, shade, 255], 4 * i);
      });
      context.putImageData(picture, 0, 0);
      return { mean: meanOver(0, 0, width, height), worstBlock: worst, diff: canvas.toDataURL('image/png') };
    }, [asUrl(shown), asUrl(reference), COARSE_SCALE, COARSE_BLOCK]);
    fs.writeFileSync(diffFile, Buffer.from(result.diff.split(',')[1], 'base64'));
    return { mean: result.mean, worstBlock: result.worstBlock };
  } finally {
    await page.close();
  }
}

// Figures ------------------------------------------------------------------------------------

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(fraction * sorted.length) - 1))];
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const round2 = (value) => Math.round(value * 100) / 100;

// The play -----------------------------------------------------------------------------------

// Turns up each pair as a player with a perfect memory: the first card,
// until its face shows, then the second, until the pair has left the board.
async function clearPairs(game, pairs) {
  for (const pair of pairs) {
    let dump = await game.dump();
    await game.tap(pair[0], dump);
    dump = await game.waitFor('the first card of a pair to turn', (d) => faceUp(sameCell(d, pair[0])));
    await game.tap(pair[1], dump);
    await game.waitFor('a pair to leave the board', (d) => pair.every((card) => cleared(sameCell(d, card))));
  }
}

// The win panel, after the advert that may come first, closed once it lets
// the player close it.
async function waitForWin(game) {
  const shown = (dump, name) => named(dump, name)?.visible;
  const ended = await game.waitFor('the win panel or an advert', (d) => shown(d, 'endPanel') || shown(d, 'AdClose'));
  if (!shown(ended, 'endPanel')) await game.tap(named(ended, 'AdClose'), ended);
  return game.waitFor('the win panel', (d) => shown(d, 'endPanel'));
}

async function openMemoryGame(game, button) {
  await game.tapNamed(button);
  await game.waitForScreen('Memory game');
  return game.waitFor('the cards to be dealt', dealt);
}

function checkPairs(faces) {
  for (const [face, cards] of faces) {
    if (cards.length !== 2) fail(`${face} lies on ${cards.length} cards`);
  }
  return [...faces.values()];
}

// A player's visit: the menu, a whole easy game, the record after a
// reload, the sudoku, the largest board; the screens to compare with the
// headless program's and the figures.
async function play(game, url, reference) {
  const screens = {};
  const figures = {};
  // A screen to compare, once it shows what the headless one does (or the
  // wait is over, and the comparison tells what is missing).
  const keep = async (name) => {
    const settled = (dump) => rectDifferences(reference[name].dump, dump).length === 0;
    await game.waitFor(`"${name}" to show what the headless program shows`, settled, SETTLE_TIMEOUT).catch((error) => {
      if (!(error instanceof Failure) || game.pageErrors.length) throw error;
    });
    await sleep(SETTLE_MS);
    screens[name] = { dump: await game.dump(), screenshot: await game.screenshot(name) };
  };
  figures.menuDrawnMs = round2(await game.open(url));
  const menu = await game.dump();
  if (menu.screen !== 'Inicio') fail(`the page opened on "${menu.screen}", not the main menu`);
  if (!named(menu, 'botonEasy')?.visible) fail('the main menu shows no botonEasy');
  await keep('menu');

  await openMemoryGame(game, 'botonEasy');
  await keep('memory_easy');
  const pairs = checkPairs(cardsByFace(await game.dump()));
  await clearPairs(game, pairs);
  const won = await waitForWin(game);
  const wonTime = named(won, 'txtTime').text;
  await sleep(SETTLE_MS);
  await game.screenshot('memory_easy_won');

  await game.open();
  await game.tapNamed('botonRecords');
  const records = await game.waitForScreen('Records');
  await sleep(SETTLE_MS);
  await game.screenshot('records');
  const best = firstText(named(records, 'TimeEasy') ?? fail('the records show no TimeEasy'));
  if (best === '-') fail('after the reload the easy record shows no best time');
  if (best !== wonTime) fail(`after the reload the easy record shows ${JSON.stringify(best)}, not the ${wonTime} won`);
  await checkFullStorageShowsRecords(game, url, wonTime);
  await checkLoneSurrogatesStored(game, url);
  await checkTwoTabs(game, url);
  await checkSlidingPictureOutlivesReload(game, url);

  // A fresh page deals the sudoku the headless program's second run deals.
  await game.open(url);
  await game.tapNamed('botonSudoku');
  await game.waitFor('the sudoku to be made', (d) => d.screen === 'Sudoku' && named(d, 'loadingText')?.textColor[3] === 0);
  await keep('sudoku');

  await game.tapNamed('botonBack');
  await game.waitForScreen('Inicio');
  await checkOpenedPage(game);
  Object.assign(figures, await frameCosts(game));
  await checkOffline(game);
  game.checkNoPageError();
  return { screens, figures };
}

// Storage full at load refuses the page's probe, yet what it holds is
// read: the record shows, and a change made meanwhile lasts the visit.
async function checkFullStorageShowsRecords(game, url, wonTime) {
  const filled = await game.page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20);
    let count = 0;
    while (chunk.length > 0) {
      try {
        window.localStorage.setItem(`zelquor.filler.${count}`, chunk);
        count += 1;
      } catch (e) {
        chunk = chunk.slice(0, chunk.length >> 1);
      }
    }
    return count;
  });
  try {
    const errorsBefore = game.consoleErrors.length;
    await game.open(url);
    await game.tapNamed('botonRecords');
    const records = await game.waitForScreen('Records');
    const shown = firstText(named(records, 'TimeEasy') ?? fail('the records show no TimeEasy'));
    if (shown !== wonTime) fail(`with the storage full at load the easy record shows ${JSON.stringify(shown)}, not ${wonTime}`);
    // The one error line this case calls for, and no other.
    const expected = (line) => line.startsWith("E The browser's storage for this page refuses changes");
    const raised = game.consoleErrors.splice(errorsBefore);
    if (!raised.some(expected)) fail('with the storage full at load no error line says it refuses changes');
    game.consoleErrors.push(...raised.filter((line) => !expected(line)));
  } finally {
    await game.page.evaluate((count) => {
      for (let i = 0; i < count; i += 1) window.localStorage.removeItem(`zelquor.filler.${i}`);
    }, filled);
  }
}

// Another page of the site may store any JavaScript string: a lone
// surrogate shows as U+FFFD and the character after it stays.
async function checkLoneSurrogatesStored(game, url) {
  const stored = 'lone\uD800A low\uDC00B pair\uD83D\uDE00 end\uD800';
  await game.page.evaluate((value) => window.localStorage.setItem('zelquor.pref.txttime1', 'string:' + value), stored);
  await game.open(url);
  await game.tapNamed('botonRecords');
  const records = await game.waitForScreen('Records');
  const shown = firstText(named(records, 'TimeEasy') ?? fail('the records show no TimeEasy'));
  const expected = 'lone\uFFFDA low\uFFFDB pair\uD83D\uDE00 end\uFFFD';
  if (shown !== expected) fail(`a stored lone surrogate shows as ${JSON.stringify(shown)}, not ${JSON.stringify(expected)}`);
}

// Two tabs of the game on one storage: the second's clock runs while the
// first plays a whole easy game, so its win is slower, and it must neither
// replace the first's record nor be announced as one.
async function checkTwoTabs(game, url) {
  await game.page.evaluate(() => ['time1', 'txttime1'].forEach((key) => window.localStorage.removeItem(`zelquor.pref.${key}`)));
  const second = new GamePage(await game.page.context().newPage(), game.outDir);
  try {
    await game.open(url);
    await second.open(url);
    const firstPairs = checkPairs(cardsByFace(await openMemoryGame(game, 'botonEasy')));
    const secondPairs = checkPairs(cardsByFace(await openMemoryGame(second, 'botonEasy')));
    await clearPairs(second, secondPairs.slice(0, 1));
    await clearPairs(game, firstPairs);
    const faster = named(await waitForWin(game), 'txtTime').text;
    if (!named(await game.dump(), 'tituloRecord')?.visible) fail('the first tab\'s win is not announced as a record');
    await clearPairs(second, secondPairs.slice(1));
    const secondWin = await waitForWin(second);
    const slower = named(secondWin, 'txtTime').text;
    if (!(slower > faster)) fail(`the second tab won in ${slower}, not slower than the first's ${faster}`);
    if (named(secondWin, 'tituloRecord')?.visible) fail(`the second tab announces its slower ${slower} as a record`);
    const stored = await second.page.evaluate(() => window.localStorage.getItem('zelquor.pref.txttime1'));
    if (stored !== `string:${faster}`) fail(`after two tabs won the stored best is ${stored}, not the first tab's ${faster}`);
    second.checkNoPageError();
    if (second.consoleErrors.length) fail(`the second tab logged errors: ${second.consoleErrors.join(' | ')}`);
  } finally {
    await second.page.close();
  }
}

// A sliding picture half played when the page reloads comes back as it was
// left, through the page's storage; Ctrl+Z and Ctrl+Shift+Z take a move back
// and make it again; the back button ends the picture.
const SLIDING_BOARD = 'zelquor.pref.Sliding Puzzle Board';

function tilePlaces(dump) {
  const panel = named(dump, 'tilesPanel') ?? fail(`"${dump.screen}" shows no tilesPanel`);
  return panel.children.filter((tile) => /^\d+$/.test(tile.name) && tile.visible)
    .map((tile) => `${tile.name}@${tile.anchored.map(Math.round).join(',')}`).sort();
}

async function openSlidingPuzzle(game) {
  await game.tapNamed('botonSliding');
  return game.waitFor('the sliding puzzle\'s eight tiles', (d) => d.screen === 'Sliding Puzzle' && tilePlaces(d).length === 8);
}

async function waitForMoves(game, moves) {
  return game.waitFor(`${moves} moves on the sliding puzzle`,
    (d) => firstText(named(d, 'statsLabel') ?? {}).startsWith(`Moves: ${moves} `));
}

async function checkSlidingPictureOutlivesReload(game, url) {
  await game.open(url);
  const board = await openSlidingPuzzle(game);
  if (firstText(named(board, 'modeButton')) !== 'Tap') {
    await game.tapNamed('modeButton');
    // Two taps in one frame are two fingers, and the board follows only the
    // first: the slot is tapped once the mode has changed.
    await game.waitFor('the sliding puzzle in tap mode', (d) => firstText(named(d, 'modeButton')) === 'Tap');
  }
  // A shuffle leaves the bottom-right slot free: the tile beside it moves in.
  await game.tapNamed('slot7');
  await waitForMoves(game, 1);
  await game.page.keyboard.press('Control+z');
  await waitForMoves(game, 0);
  await game.page.keyboard.press('Control+Shift+z');
  const left = tilePlaces(await waitForMoves(game, 1));
  const saved = await game.page.evaluate((key) => window.localStorage.getItem(key), SLIDING_BOARD);
  if (!saved?.startsWith('string:sliding 1 ')) fail(`after a move the stored sliding board is ${JSON.stringify(saved)}`);

  await game.open();
  const back = await openSlidingPuzzle(game);
  const shown = tilePlaces(back);
  if (shown.join(' ') !== left.join(' ')) fail(`after a reload the tiles stand at ${shown}, not at ${left}`);
  await waitForMoves(game, 1);
  await game.tapNamed('botonBack');
  await game.waitForScreen('Inicio');
  const ended = await game.page.evaluate((key) => window.localStorage.getItem(key), SLIDING_BOARD);
  if (ended !== 'string:') fail(`after the back button the stored sliding board is ${JSON.stringify(ended)}`);
}

// Ten seconds out of sight with the clock running: the page draws no frame
// and the game's time stands still; shown again, the clock counts on from
// where it stood, never more than the time since. Headless Chromium never
// hides a page (another tab in front or a frozen lifecycle leaves it
// visible), so the test tells the page it is hidden as a browser would, and
// the game's own handlers hear it.
const HIDDEN_MS = 10000;

function clockSeconds(dump) {
  const text = named(dump, 'timerLabel')?.text ?? fail(`"${dump.screen}" shows no timerLabel`);
  const [minutes, rest] = text.split(':');
  return Number(minutes) * 60 + Number(rest);
}

async function checkHiddenPageStandsStill(game) {
  // The dump, the change and the frames' count in one task of the page, so that no frame comes between them.
  const setHidden = (hidden) => game.page.evaluate((value) => {
    const before = JSON.parse(window.zelquor.dump());
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
    window.zelquor.frameTimes(); // only frames drawn after the change count
    return { before, at: performance.now() };
  }, hidden);
  const { before: running } = await setHidden(true);
  await sleep(HIDDEN_MS);
  const drawnWhileHidden = (await game.page.evaluate(() => window.zelquor.frameTimes())).length;
  const { before: hidden, at: shownAt } = await setHidden(false);
  if (drawnWhileHidden !== 0) fail(`the hidden page drew ${drawnWhileHidden} frames in ${HIDDEN_MS / 1000} s`);
  if (!hidden.hidden) fail('the game was not told that the page was hidden');
  if (hidden.gameTime !== running.gameTime || clockSeconds(hidden) !== clockSeconds(running)) {
    fail(`game time moved while the page was hidden: from ${running.gameTime} to ${hidden.gameTime}`);
  }
  const shown = await game.waitFor('the clock to count on once the page is shown',
    (dump) => clockSeconds(dump) !== clockSeconds(running));
  const since = (await game.page.evaluate(() => performance.now()) - shownAt) / 1000;
  const moved = clockSeconds(shown) - clockSeconds(running);
  if (shown.hidden) fail('the page shown again still holds the game hidden');
  if (moved > since + 0.01 || shown.gameTime - running.gameTime > since + 0.001) {
    fail(`after ${HIDDEN_MS / 1000} s hidden the clock leapt ${moved.toFixed(3)} s in the ${since.toFixed(3)} s since shown`);
  }
  // A page put in the back-forward cache and back.
  const lifecycle = (type) => game.page.evaluate((name) => {
    window.dispatchEvent(new PageTransitionEvent(name, { persisted: true }));
    return JSON.parse(window.zelquor.dump()).hidden;
  }, type);
  if (!(await lifecycle('pagehide'))) fail('the game runs on in a page put away (pagehide)');
  if (await lifecycle('pageshow')) fail('the game stays hidden in a page brought back (pageshow)');
}

// The privacy screen's terms open in a new tab that has no hold on the game.
async function checkOpenedPage(game) {
  const context = game.page.context();
  await context.route('https://zelquor.example/**', (route) => route.fulfill({ body: 'terms', contentType: 'text/plain' }));
  await game.tapNamed('botonSettings');
  await game.waitForScreen('Settings');
  await game.tapNamed('botonPrivacy');
  await game.waitForScreen('Privacy');
  const opening = context.waitForEvent('page', { timeout: SCREEN_TIMEOUT });
  await game.tapNamed('botonTerms');
  const opened = await opening;
  await opened.waitForLoadState();
  if (!opened.url().startsWith('https://zelquor.example/')) fail(`the terms opened ${opened.url()}`);
  if (await opened.evaluate(() => window.opener !== null)) fail('the terms page can reach the game (window.opener is set)');
  await opened.close();
  if ((await game.dump()).screen !== 'Privacy') fail('opening the terms moved the game off the privacy screen');
  await game.tapNamed('botonAceptar');
  await game.waitForScreen('Inicio');
}

// After the first visit the service worker holds the whole game: with the
// network gone, a reload still draws the main menu.
async function checkOffline(game) {
  const active = await game.page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then((registration) => Boolean(registration.active)),
    new Promise((resolve) => setTimeout(() => resolve(false), 10000))]));
  if (!active) fail('no service worker became active to keep the game offline');
  await game.page.evaluate(() => new Promise((resolve) => {
    if (navigator.serviceWorker.controller) resolve();
    else navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
  }));
  await game.page.context().setOffline(true);
  try {
    await game.open();
  } finally {
    await game.page.context().setOffline(false);
  }
}

// What the frames of the largest board cost while three pairs are turned
// up: the engine's and the drawing's milliseconds, the median and the 95th
// percentile.
async function frameCosts(game) {
  const board = await openMemoryGame(game, 'botonVeryHard');
  await game.page.evaluate(() => window.zelquor.frameTimes());
  await clearPairs(game, checkPairs(cardsByFace(board)).slice(0, 3));
  const frames = (await game.page.evaluate(() => window.zelquor.frameTimes())).filter((f) => f.screen === 'Memory game');
  if (frames.length < 10) fail(`only ${frames.length} frames were drawn while turning six cards`);
  await checkHiddenPageStandsStill(game);
  const engine = frames.map((f) => f.engineMs);
  const draw = frames.map((f) => f.drawMs);
  return {
    frames: frames.length,
    engineMsMedian: round2(median(engine)), engineMsP95: round2(percentile(engine, 0.95)),
    drawMsMedian: round2(median(draw)), drawMsP95: round2(percentile(draw, 0.95)),
  };
}

// Turned mid-game ----------------------------------------------------------------------------

const LANDSCAPE = { ...PHONE, viewport: { width: VIEWPORT.height, height: VIEWPORT.width } };

// Each shown button and text of the first dump placed elsewhere, or not
// shown, in the second: the layout alone, since a clock's text moves on.
function layoutDifferences(expected, shown) {
  const found = [];
  const theirs = keyedElements(shown);
  for (const [key, { element, shown: seen }] of keyedElements(expected)) {
    if (!seen || !(isButton(element) || isShownText(element))) continue;
    const other = theirs.get(key);
    if (!other?.shown) {
      found.push(`${key} is not shown`);
    } else if (element.rect.some((v, i) => Math.abs(v - other.element.rect[i]) > RECT_TOLERANCE)) {
      found.push(`${key} lies at ${formatRect(other.element.rect)}, not ${formatRect(element.rect)}`);
    }
  }
  return found;
}

// A fresh page on the easy game, dealt, with the first card face up.
async function easyGameWithACardUp(game, url) {
  await game.open(url);
  const dealtBoard = await openMemoryGame(game, 'botonEasy');
  const first = cellsOf(dealtBoard)[0];
  await game.tap(first, dealtBoard);
  return game.waitFor('the first card to turn', (d) => faceUp(cellsOf(d)[0]));
}

// The phone turned to landscape with a card face up, and back: each shape
// shows the layout of a page opened at it, and the card stays up.
async function checkTurnedMidGame(browser, url) {
  const opened = {};
  for (const [name, device] of [['landscape', LANDSCAPE], ['portrait', PHONE]]) {
    const context = await browser.newContext(device);
    try {
      opened[name] = await easyGameWithACardUp(new GamePage(await context.newPage(), os.tmpdir()), url);
    } finally {
      await context.close();
    }
  }
  const context = await browser.newContext(PHONE);
  try {
    const game = new GamePage(await context.newPage(), os.tmpdir());
    await easyGameWithACardUp(game, url);
    for (const [name, device] of [['landscape', LANDSCAPE], ['portrait', PHONE]]) {
      await game.page.setViewportSize(device.viewport);
      [game.cssWidth, game.cssHeight] = [device.viewport.width, device.viewport.height];
      const settled = (dump) => layoutDifferences(opened[name], dump).length === 0;
      const dump = await game.waitFor(`the turned page to lay out as one opened in ${name}`, settled, SETTLE_TIMEOUT)
        .catch(async (error) => {
          if (!(error instanceof Failure)) throw error;
          const problems = layoutDifferences(opened[name], await game.dump());
          fail(`turned to ${name} mid-game, the page differs from one opened so:\n  ${problems.join('\n  ')}`);
        });
      if (!faceUp(cellsOf(dump)[0])) fail(`turned to ${name}, the card turned up before is face down`);
    }
    game.checkNoPageError();
  } finally {
    await context.close();
  }
}

// Loading ------------------------------------------------------------------------------------

// The shapes the loading view must fit; the last also asks for reduced motion.
const LOADING_SHAPES = [
  { name: 'portrait', device: PHONE },
  { name: 'landscape', device: { ...PHONE, viewport: { width: VIEWPORT.height, height: VIEWPORT.width } } },
  { name: 'desktop', device: { viewport: { width: 1280, height: 800 }, locale: 'en-US', reducedMotion: 'reduce' } },
];

// What the loading view shows, read in the page.
function loadingState(page) {
  return page.evaluate(() => {
    const view = document.getElementById('loading');
    if (!view) return null;
    const bar = document.getElementById('loading-bar');
    const shown = (element) => {
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      return box.width > 0 && box.height > 0 && style.display !== 'none' && style.visibility !== 'hidden' &&
        box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
    };
    const title = view.querySelector('h1');
    const titleBox = title.getBoundingClientRect();
    const onTop = document.elementFromPoint(titleBox.left + titleBox.width / 2, titleBox.top + titleBox.height / 2);
    const error = document.getElementById('loading-error');
    return {
      title: title.textContent,
      titleShown: shown(title) && view.contains(onTop),
      barShown: shown(bar),
      percent: bar.hasAttribute('aria-valuenow') ? Number(bar.getAttribute('aria-valuenow')) : null,
      moving: document.getElementById('loading-fill').getAnimations().length > 0,
      error: shown(error) ? error.innerText : null,
      painted: performance.getEntriesByName('first-contentful-paint').length > 0,
      gameStarted: Boolean(window.Module && Module.zelquorFrontEnd),
    };
  });
}

async function waitInPage(page, what, predicate, argument) {
  try {
    await page.waitForFunction(predicate, argument, { timeout: SCREEN_TIMEOUT, polling: 50 });
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    fail(`waited ${SCREEN_TIMEOUT / 1000} s for ${what}; the loading view shows ${JSON.stringify(await loadingState(page))}`);
  }
}

// In each shape, with the game's code held back by the server: the first
// paint, before even page.js has come, shows the title and a bar that runs
// along while nothing is counted (unless the player asked for less motion);
// the bytes that came fill part of it; the menu's first frame takes it away.
async function checkLoadingView(browser, url, holds, outDir) {
  const figures = {};
  for (const { name, device } of LOADING_SHAPES) {
    const context = await browser.newContext(device);
    // When the view begins to go, to be compared with the menu's first frame.
    await context.addInitScript(() => {
      new MutationObserver((changes, observer) => {
        const view = document.getElementById('loading');
        if (document.readyState === 'loading' || (view && !view.classList.contains('done'))) return;
        window.loadingLeftAt = performance.now();
        observer.disconnect();
      }).observe(document, { subtree: true, childList: true, attributes: true });
    });
    const releaseCode = holds.hold({ '/zelquor.js': 0, '/zelquor.wasm': 0.5 });
    const releasePage = holds.hold({ '/page.js': 0 });
    try {
      const page = await context.newPage();
      const pageErrors = [];
      page.on('pageerror', (error) => pageErrors.push(error.message));
      await page.goto(url, { waitUntil: 'commit' });
      await waitInPage(page, 'the first paint', () => performance.getEntriesByName('first-contentful-paint').length > 0);
      const first = await loadingState(page);
      if (first.title !== 'Zelquor' || !first.titleShown) fail(`${name}: the first paint shows no title: ${JSON.stringify(first)}`);
      if (!first.barShown || first.percent !== null || first.error) fail(`${name}: the first paint shows no waiting bar: ${JSON.stringify(first)}`);
      const reduced = device.reducedMotion === 'reduce';
      if (first.moving === reduced) {
        fail(`${name}: the waiting bar ${reduced ? 'moves though the player asked for less motion' : 'stands still'}`);
      }
      await page.screenshot({ path: path.join(outDir, `loading_${name}_first.png`) });

      releasePage();
      await waitInPage(page, 'the bar to count the bytes that came', () =>
        Number(document.getElementById('loading-bar').getAttribute('aria-valuenow')) > 0);
      const counting = await loadingState(page);
      // Half the WebAssembly is in, the script is not: less than the downloads' share.
      if (!(counting.percent < 90) || counting.gameStarted || counting.error || !counting.titleShown) {
        fail(`${name}: with half the game's code in, the loading view shows ${JSON.stringify(counting)}`);
      }
      figures[name] = counting.percent;
      await page.screenshot({ path: path.join(outDir, `loading_${name}.png`) });

      releaseCode();
      const drawn = await page.evaluate((timeout) => Promise.race([window.zelquor.ready.then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), timeout))]), READY_TIMEOUT);
      if (!drawn) fail(`${name}: no menu within ${READY_TIMEOUT / 1000} s once the game's code came`);
      await waitInPage(page, 'the loading view to go', () => !document.getElementById('loading'));
      const [leftAt, menuAt] = await page.evaluate(() => [window.loadingLeftAt,
        performance.getEntriesByName('zelquor-menu-drawn')[0]?.startTime]);
      if (!(leftAt >= menuAt)) fail(`${name}: the loading view began to go at ${leftAt} ms, before the menu was drawn at ${menuAt} ms`);
      if (pageErrors.length) fail(`${name}: the loading page threw: ${pageErrors.join(' | ')}`);
    } finally {
      releasePage();
      releaseCode();
      await context.close();
    }
  }
  return figures;
}

// A game whose code does not come says so, in the player's language,
// instead of loading forever.
const LOADING_FAILURES = [
  { name: 'no WebAssembly', locale: 'en-US', url: '**/zelquor.wasm', answer: { status: 404, body: 'gone' },
    says: 'Zelquor could not be loaded', reason: 'zelquor.wasm: 404' },
  { name: 'no script', locale: 'es-ES', url: '**/zelquor.js', answer: { status: 404, body: 'gone' },
    says: 'No se ha podido cargar Zelquor', reason: 'zelquor.js did not load' },
  { name: 'broken WebAssembly', locale: 'de-DE', url: '**/zelquor.wasm',
    answer: { status: 200, contentType: 'application/wasm', body: 'not WebAssembly' },
    says: 'Zelquor konnte nicht geladen werden', reason: 'CompileError' },
];

async function checkLoadingFailures(browser, url) {
  for (const { name, locale, url: pattern, answer, says, reason } of LOADING_FAILURES) {
    const context = await browser.newContext({ ...PHONE, locale });
    try {
      const page = await context.newPage();
      await page.route(pattern, (route) => route.fulfill(answer));
      await page.goto(url, { waitUntil: 'commit' });
      await waitInPage(page, `the failure line (${name})`, () => document.getElementById('loading')?.classList.contains('failed'));
      const state = await loadingState(page);
      if (!state.error?.includes(says) || !state.error.includes(reason)) {
        fail(`${name}: the failure line says ${JSON.stringify(state.error)}, not "${says}" with "${reason}"`);
      }
      if (state.barShown || !state.titleShown || state.gameStarted) fail(`${name}: on failure the loading view shows ${JSON.stringify(state)}`);
      if (!(await page.getByRole('button').isVisible())) fail(`${name}: the failure line offers no button to try again`);
    } finally {
      await context.close();
    }
  }
}

// Compressed files --------------------------------------------------------------------------

const COMPRESS_SCRIPT = fileURLToPath(new URL('../../src/platform/web/CompressSite.cmake', import.meta.url));
// The files the page waits for, which must come compressed where the host can.
const MUST_COMPRESS = ['index.html', 'page.js', 'zelquor.js', 'zelquor.wasm', 'sw.js'];

function filesUnder(folder) {
  return fs.readdirSync(folder, { recursive: true }).map(String)
    .filter((file) => fs.statSync(path.join(folder, file)).isFile()).sort();
}

// A .gz that gzip -9 -n would make: its original's bytes, no name and no time in its header.
function checkGzip(folder, gz) {
  const original = path.join(folder, gz.slice(0, -3));
  if (!fs.existsSync(original)) fail(`${gz} is left from a file no longer there`);
  const packed = fs.readFileSync(path.join(folder, gz));
  const FNAME = 0x08;
  if (packed[0] !== 0x1f || packed[1] !== 0x8b || (packed[3] & FNAME) !== 0 || packed.readUInt32LE(4) !== 0) {
    fail(`${gz} is no gzip without name and time (made by gzip -n)`);
  }
  if (!zlib.gunzipSync(packed).equals(fs.readFileSync(original))) fail(`${gz} does not unpack to ${gz.slice(0, -3)}`);
  return { packed: packed.length, plain: fs.statSync(original).size };
}

// The built site: the large files have their .gz, every .gz is its file's
// bytes, and the offline copy keeps the plain files only.
function checkCompressedSite(site) {
  const files = filesUnder(site);
  const sizes = {};
  for (const gz of files.filter((file) => file.endsWith('.gz'))) sizes[gz] = checkGzip(site, gz);
  for (const file of MUST_COMPRESS) {
    const size = sizes[`${file}.gz`] ?? fail(`${file} has no ${file}.gz beside it`);
    if (size.packed >= size.plain) fail(`${file}.gz is no smaller than ${file}`);
  }
  const kept = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  if (/\.gz['"]/.test(kept)) fail('the service worker keeps .gz files, which the page never asks for');
  return Object.fromEntries(Object.entries(sizes).map(([file, size]) => [file, size.packed]));
}

// The build's compression step run on a folder of its own, again and again
// as builds come: what is new gets its .gz, what changed gets it made again,
// and a .gz whose file is gone or not worth it goes.
function checkCompressionStep() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zelquor-gzip-test-'));
  const text = (words) => Array.from({ length: 400 }, (_, i) => `${words} ${i}`).join('\n');
  const write = (file, content) => {
    fs.mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
    fs.writeFileSync(path.join(folder, file), content);
  };
  const run = () => {
    const result = spawnSync('cmake', [`-DSITE=${folder}`, '-DGZIP=gzip', '-P', COMPRESS_SCRIPT], { encoding: 'utf8' });
    if (result.status !== 0) fail(`the compression step failed: ${result.error ?? result.stderr}`);
  };
  try {
    write('game.js', text('code'));
    write('art/words.json', text('"word"'));
    write('tiny.css', 'body{}');
    write('picture.webp', text('not text-like'));
    write('gone.js.gz', zlib.gzipSync('gone'));
    run();
    const after = new Set(filesUnder(folder).filter((file) => file.endsWith('.gz')));
    const expected = ['art/words.json.gz', 'game.js.gz'];
    if ([...after].sort().join() !== expected.join()) fail(`the compression step left ${[...after].join(', ')}, not ${expected.join(', ')}`);
    for (const gz of after) checkGzip(folder, gz);

    // A later build: one file changed (and is newer than its .gz), one gone, one shrunk.
    const later = new Date(Date.now() + 5000);
    write('game.js', text('other code'));
    fs.utimesSync(path.join(folder, 'game.js'), later, later);
    fs.rmSync(path.join(folder, 'art/words.json'));
    write('page.html', text('<p>'));
    run();
    write('page.html', '<p>');
    fs.utimesSync(path.join(folder, 'page.html'), later, later);
    run();
    const last = filesUnder(folder).filter((file) => file.endsWith('.gz'));
    if (last.join() !== 'game.js.gz') fail(`after later builds the compression step left ${last.join(', ')}, not game.js.gz`);
    checkGzip(folder, 'game.js.gz');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The whole test -----------------------------------------------------------------------------

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const found = findChromium();
  if (found.missing) {
    console.log(`browser test skipped: ${found.missing}`);
    return;
  }
  if (!fs.existsSync(path.join(options.site, 'index.html'))) fail(`no built site in ${options.site} (index.html is missing)`);
  if (!isExecutable(options.zelquor)) fail(`no headless program at ${options.zelquor}`);
  fs.mkdirSync(options.out, { recursive: true });
  checkCompressionStep();
  const compressed = checkCompressedSite(options.site);

  const reference = await runHeadless(options.zelquor, options.out);
  const holds = new Holds();
  const { url, server } = await serveSite(options.site, holds);
  const browser = await chromium.launch({ executablePath: found.executable, args: CHROMIUM_ARGS });
  try {
    const loadingPercent = await checkLoadingView(browser, `${url}?seed=${SEED}`, holds, options.out);
    await checkLoadingFailures(browser, url);
    await checkTurnedMidGame(browser, `${url}?seed=${SEED}`);
    const context = await browser.newContext(PHONE);
    const game = new GamePage(await context.newPage(), options.out);
    const { screens, figures } = await play(game, `${url}?seed=${SEED}`, reference).finally(async () => {
      for (const line of game.consoleErrors) console.log(`console error: ${line}`);
      for (const line of game.failedRequests) console.log(`failed request: ${line}`);
      await context.close();
    });
    // The game writes its error lines to the console: a missing picture or
    // a refused store is a fault here.
    if (game.consoleErrors.length || game.failedRequests.length) {
      fail('the page reported errors (listed above)');
    }
    console.log(`menu drawn ${figures.menuDrawnMs} ms after the navigation`);
    figures.compressedBytes = compressed;
    figures.loadingPercentWithHalfTheCode = loadingPercent;
    const problems = [];
    figures.coarseDifference = {};
    for (const name of Object.keys(reference)) {
      const ours = screens[name];
      problems.push(...rectDifferences(reference[name].dump, ours.dump).map((line) => `${name}: ${line}`));
      problems.push(...textProblems(ours.dump).map((line) => `${name}: ${line}`));
      const difference = await coarseDifference(browser, ours.screenshot, reference[name].screenshot,
        path.join(options.out, `difference_${name}.png`));
      figures.coarseDifference[name] = { mean: round2(difference.mean), worstBlock: round2(difference.worstBlock) };
      if (difference.mean > COARSE_MEAN_LIMIT || difference.worstBlock > COARSE_BLOCK_LIMIT) {
        problems.push(`${name}: the screenshot differs from the headless one by a mean of ${difference.mean.toFixed(2)} ` +
          `(at most ${COARSE_MEAN_LIMIT}) and ${difference.worstBlock.toFixed(1)} in its worst block ` +
          `(at most ${COARSE_BLOCK_LIMIT}), greyscale at 1/${COARSE_SCALE}; see difference_${name}.png`);
      }
    }
    console.log(`FIGURES ${JSON.stringify(figures)}`);
    if (problems.length) fail(`the browser's screens differ from the headless program's:\n  ${problems.join('\n  ')}`);
    console.log(`browser test passed; screenshots in ${options.out}`);
  } finally {
    await browser.close();
    server.close();
  }
}

const watchdog = setTimeout(() => {
  console.error(`browser test FAILED: still running after ${WHOLE_RUN_TIMEOUT / 1000} s`);
  process.exit(1);
}, WHOLE_RUN_TIMEOUT);
watchdog.unref();

main().then(() => clearTimeout(watchdog), (error) => {
  console.error(`browser test FAILED: ${error instanceof Failure ? error.message : error.stack}`);
  process.exit(1);
});

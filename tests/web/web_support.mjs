// What the web tests and benchmarks share: the site written by the real
// qel --web, a page of the player opened in Chromium with the tests' probe
// in it, waits for text on its screen, keys, and the canvas held against
// the native rasterizer's picture of the same cells.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const kQel = process.env.QEL_EXE;
export const kSampleDisk = process.env.SAMPLE_DISK;
export const kPictureOfCells = process.env.PICTURE_OF_CELLS;
export const kCanvasOfArt = process.env.CANVAS_OF_ART;

// A person's walk from the intro's picture to the menu, the native tests'
// own table (tests/support/intro_walk.tsv): { shows, key, timeout, settle }.
export const kIntroWalk = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../support/intro_walk.tsv'), 'utf8')
  .split('\n')
  .filter((line) => line !== '' && !line.startsWith('#'))
  .map((line) => {
    const [shows, key, timeout, settle] = line.split('\t');
    return { shows, key, timeout: Number(timeout), settle: Number(settle) };
  });

// A scratch folder; resolves to { path, remove() }.
export async function scratchFolder() {
  const path = await mkdtemp(join(process.env.TMPDIR || tmpdir(), 'qel-web-'));
  return { path, remove: () => rm(path, { recursive: true, force: true }) };
}

// Runs qel --web with args; throws with its message when it fails.
export function qelWeb(args, env = {}) {
  return execFileSync(kQel, ['--web', ...args], { env: { ...process.env, ...env }, encoding: 'utf8' });
}

// The tests' probe, put into the page before its own script runs (the
// published page holds none of it), as window.qelTest: the cells and the
// cursor the canvas shows and their frame (the player tells them only to
// a page that adds shown() to Module.qelPage), the screen's rows as the
// player gives them, when the first picture and the first content came,
// how the disk ended, and the moments of the last key and of the first row
// that shows a text watched for.
function installProbe() {
  const rowTexts = new Array(25).fill('');
  const screen = () => document.getElementById('qel-screen');
  const test = {
    cells: null, columns: 80, cursor: null, frame: 0, brightBackgrounds: false, pictures: 0,
    firstPictureMs: null, firstContentMs: null, endedWhy: null,
    lastKeyMs: null, watched: null, seenMs: null,
    watchFor(text) { test.watched = text; test.seenMs = null; },
    screenPixels() {
      const drawn = offscreen || screen();
      return Array.from(drawn.getContext('2d').getImageData(0, 0, drawn.width, drawn.height).data);
    },
    screenSize() { return [(offscreen || screen()).width, (offscreen || screen()).height]; },
    rowTexts() { return rowTexts.slice(); },
  };
  window.qelTest = test;
  // The page may draw its screen through an OffscreenCanvas: its pixels are read there.
  const transfer = HTMLCanvasElement.prototype.transferControlToOffscreen;
  let offscreen = null;
  if (transfer) {
    HTMLCanvasElement.prototype.transferControlToOffscreen = function () {
      offscreen = transfer.call(this);
      return offscreen;
    };
  }
  document.addEventListener('keydown', () => { test.lastKeyMs = performance.now(); }, true);

  function probe(page) {
    if (!page || page.shown) return;
    const setRowText = page.setRowText;
    page.setRowText = (row, text) => {
      rowTexts[row - 1] = text;
      if (test.watched !== null && test.seenMs === null && text.includes(test.watched)) test.seenMs = performance.now();
      setRowText(row, text);
    };
    const ended = page.ended;
    page.ended = (why) => {
      test.endedWhy = why;
      ended(why);
    };
    page.shown = (cells, columns, cursor, frame, brightBackgrounds) => {
      test.cells = Array.from(cells);
      test.columns = columns;
      test.cursor = cursor;
      test.frame = frame;
      test.brightBackgrounds = brightBackgrounds;
      test.pictures += 1;
      const now = performance.now();
      if (test.firstPictureMs === null) test.firstPictureMs = now;
      if (test.firstContentMs === null && cells.some((byte, i) => i % 2 === 0 && byte !== 0 && byte !== 32 && byte !== 255)) {
        test.firstContentMs = now;
      }
    };
  }

  // The page's script sets window.Module with its qelPage before the player starts.
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get() { return module; },
    set(value) {
      module = value;
      probe(value && value.qelPage);
    },
  });
}

// Opens url in a new page of browser at a size where the screen is shown
// at its own size (720 x 400, one dot a pixel, at a device scale of 1),
// with the tests' probe.
export async function openPlayer(browser, url, deviceScaleFactor = 1) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(installProbe);
  await page.setViewport({ width: 1000, height: 760, deviceScaleFactor });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.problems = problems;
  await page.goto(url);
  return page;
}

// The screen's text as the page shows it in its text.
export function screenText(page) {
  return page.evaluate(() => window.qelTest.rowTexts().join('\n'));
}

// Waits until the screen shows text; fails with the screen as it stands.
export async function waitForText(page, text, timeout = 10000) {
  try {
    await page.waitForFunction((wanted) => window.qelTest && window.qelTest.rowTexts().join('\n').includes(wanted),
                               { timeout, polling: 50 }, text);
  } catch (error) {
    const shown = await screenText(page).catch(() => '(no screen)');
    const message = await page.evaluate(() => document.getElementById('qel-message').textContent).catch(() => '');
    throw new Error(`"${text}" did not show within ${timeout} ms; the screen:\n${shown}\n${message}\n${page.problems.join('\n')}`);
  }
}

// Types keys on the screen (puppeteer's key names), a moment between them.
export async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await new Promise((resolve) => setTimeout(resolve, 40));
  }
}

// From the picture to the title screen's prompt and Enter, to the remarks
// and the menu: the walk's table, with the time a page takes beside a terminal.
export async function intoTheMenu(page) {
  for (const step of kIntroWalk) {
    await waitForText(page, step.shows, Math.max(3 * step.timeout, 15000));
    if (step.settle > 0) await new Promise((resolve) => setTimeout(resolve, step.settle));
    if (step.key) await press(page, step.key);
  }
}

// Holds the canvas against the native rasterizer's picture of the cells it
// shows; null when they are alike, else where they first differ.
export async function canvasAgainstNative(page, fontPath, scratch) {
  const shown = await page.evaluate(() => ({
    cells: window.qelTest.cells, columns: window.qelTest.columns, cursor: window.qelTest.cursor,
    frame: window.qelTest.frame, bright: window.qelTest.brightBackgrounds, size: window.qelTest.screenSize(),
    pixels: window.qelTest.screenPixels(),
  }));
  const rows = shown.cells.length / 2 / shown.columns;
  const header = `${rows} ${shown.columns} ${shown.cursor.row} ${shown.cursor.column} ${shown.cursor.visible ? 1 : 0} ${shown.frame} ${shown.bright ? 1 : 0}\n`;
  const screenFile = join(scratch, 'screen.cells');
  const pictureFile = join(scratch, 'screen.rgba');
  await writeFile(screenFile, Buffer.concat([Buffer.from(header), Buffer.from(shown.cells)]));
  execFileSync(kPictureOfCells, [fontPath, screenFile, pictureFile]);
  const native = await readFile(pictureFile);
  const [width, height] = shown.size;
  if (width !== shown.columns * 9 || height !== rows * 16) return `the canvas is ${width} x ${height}`;
  for (let i = 0; i < native.length; i += 4) {
    if (native[i] !== shown.pixels[i] || native[i + 1] !== shown.pixels[i + 1] || native[i + 2] !== shown.pixels[i + 2]) {
      const x = (i / 4) % width;
      const y = Math.floor(i / 4 / width);
      return `row ${Math.floor(y / 16) + 1}, column ${Math.floor(x / 9) + 1} (dot ${x % 9}, ${y % 16}) differs`;
    }
  }
  return null;
}

// An ANSI picture of rows rows as drawing programs wrote them (colours in
// each row, block glyphs, a blinking star, the row cleared to its end),
// with a SAUCE record titled title behind the end-of-file byte; iCE colours
// where ice.
export function ansiPicture(rows, title, ice) {
  const parts = ['\x1b[0m\x1b[2J'];
  for (let r = 1; r <= rows; r += 1) {
    parts.push(`\x1b[${r % 3 === 0 ? '1;' : ''}${30 + (r % 8)};${40 + ((Math.floor(r / 8) + 1) % 8)}m`);
    parts.push(`\xdb\xdc\xb1 Rij ${r} \x1b[5m*\x1b[25m\x1b[K\x1b[0m\r\n`);
  }
  const picture = Buffer.from(parts.join(''), 'latin1');
  const record = Buffer.alloc(128, 0x20);
  record.write('SAUCE00', 0, 'latin1');
  record.write(title, 7, 'latin1');
  record.write('de redaktie', 42, 'latin1');
  record.write('QEL', 62, 'latin1');
  record.write('19910901', 82, 'latin1');
  record.writeUInt32LE(picture.length, 90);
  record.writeUInt8(1, 94);  // character data
  record.writeUInt8(1, 95);  // ANSI
  record.writeUInt16LE(80, 96);
  record.writeUInt16LE(rows, 98);
  record.writeUInt16LE(0, 100);
  record.writeUInt16LE(0, 102);
  record.writeUInt8(0, 104);
  record.writeUInt8(ice ? 1 : 0, 105);
  record.fill(0, 106);
  return Buffer.concat([picture, Buffer.from([0x1a]), record]);
}

// The ANSI driver's canvas of the picture in file: { rows, columns, ice, cells }.
export async function canvasOfArt(file, scratch) {
  const out = join(scratch, 'canvas.cells');
  execFileSync(kCanvasOfArt, [file, out]);
  const bytes = await readFile(out);
  const end = bytes.indexOf(10);
  const [rows, columns, ice] = bytes.subarray(0, end).toString('latin1').split(' ').map(Number);
  return { rows, columns, ice: ice === 1, cells: bytes.subarray(end + 1) };
}

// Where the page's cells, rows 1 .. shownRows, first differ from the
// canvas from its row top (light grey on black below its last row); null
// when they show it.
export async function cellsAgainstCanvas(page, canvas, top, shownRows) {
  const cells = await page.evaluate(() => window.qelTest.cells);
  for (let r = 1; r <= shownRows; r += 1) {
    for (let c = 1; c <= 80; c += 1) {
      const row = top + r - 1;
      const at = ((row - 1) * canvas.columns + (c - 1)) * 2;
      const want = row <= canvas.rows ? [canvas.cells[at], canvas.cells[at + 1]] : [32, 7];
      const got = [cells[((r - 1) * 80 + (c - 1)) * 2], cells[((r - 1) * 80 + (c - 1)) * 2 + 1]];
      if (got[0] !== want[0] || got[1] !== want[1]) return `row ${r}, column ${c}: ${got} instead of ${want}`;
    }
  }
  return null;
}

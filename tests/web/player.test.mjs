// The disk in a web page, as a reader meets it, in headless Chromium: a
// folder written by qel --web from the sample disk, served by the test's own
// server on the loopback address, shows the picture and the title panel
// (the cells read through the tests' probe, the canvas pixel for pixel the
// native rasterizer's picture of them, the rows in the page's text); Enter
// leads to the menu, an article opens, PgDn, F1 and a search that finds its
// hit work, Esc goes back to the menu. The one-file page does the same from
// file://. A viewer's fatal error inside an article gives the menu back
// with its message, and the disk goes on to its end. An ANSI picture from
// the menu stands in the art view, its cells the ANSI driver's canvas and
// its canvas the native picture of them (iCE colours too). The page as
// published carries no channel for tests. At a device scale of 1.5 the
// screen stands on whole device pixels, dot for dot what its canvas holds.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { startBrowser } from './browser.mjs';
import { serveFolder } from './static_server.mjs';
import {
  ansiPicture, canvasAgainstNative, canvasOfArt, cellsAgainstCanvas, intoTheMenu, kSampleDisk, openPlayer, press, qelWeb,
  scratchFolder, screenText, waitForText,
} from './web_support.mjs';

let scratch;
let server;
let chromium;

before(async () => {
  scratch = await scratchFolder();
  qelWeb([kSampleDisk, join(scratch.path, 'site')]);
  qelWeb(['--single-file', kSampleDisk, join(scratch.path, 'qel.html')]);
  // A disk without the intro's files (it starts at the menu) with two articles.
  const short = join(scratch.path, 'kort');
  await mkdir(short);
  await writeFile(join(short, 'GEHEIM.TXT'), 'GEHEIM\r\n\r\nAlleen voor de redaktie.\r\n');
  await writeFile(join(short, 'VOORWRD.TXT'), 'VOORWOORD\r\n\r\nWelkom.\r\n');
  qelWeb([short, join(scratch.path, 'site', 'kort')]);
  // A disk of two ANSI pictures, one in iCE colours, beside a text.
  const art = join(scratch.path, 'kunst');
  await mkdir(art);
  await writeFile(join(art, 'BLINK.ANS'), ansiPicture(40, 'Knipperend', false));
  await writeFile(join(art, 'HELDER.ANS'), ansiPicture(40, 'Helder', true));
  await writeFile(join(art, 'KLOK.TXT'), 'EEN KLOK\r\n');
  qelWeb([art, join(scratch.path, 'site', 'kunst')]);
  server = await serveFolder(join(scratch.path, 'site'));
  chromium = await startBrowser();
});

after(async () => {
  await chromium?.close();
  await server?.close();
  await scratch?.remove();
});

// Presses a key of the key bar below the screen.
async function bar(page, label) {
  await page.click(`#qel-keys button[data-key="${label}"]`);
}

// The rows of the screen now (from 1).
function rows(page) {
  return page.evaluate(() => window.qelTest.rowTexts());
}

// An article (GW-BASIC's lesson, 266 lines), a page down, the help from the
// key bar, its end and start with the bar's Ctrl keys (a browser keeps them
// for itself), a search that brings its hit into view, and back.
async function readAnArticle(page) {
  await press(page, '4');
  await waitForText(page, 'Totaal:266', 8000);
  const top = (await rows(page))[1];
  await press(page, 'PageDown');
  await page.waitForFunction((first) => window.qelTest.rowTexts()[1] !== first, { timeout: 5000 }, top);
  await bar(page, 'F1');
  await waitForText(page, 'Spring naar halte', 5000);
  await press(page, 'Escape');
  await page.waitForFunction(() => !window.qelTest.rowTexts().join('\n').includes('Spring naar halte'), { timeout: 5000 });
  await bar(page, 'Ctrl-PgDn');
  await waitForText(page, 'QEL-cursusredaktie', 5000);
  await bar(page, 'Ctrl-PgUp');
  await page.waitForFunction((first) => window.qelTest.rowTexts()[1] === first, { timeout: 5000 }, top);
  await press(page, 'z');
  await page.keyboard.type('circle');
  await press(page, 'Enter');
  await press(page, 'j');
  // The hit is brought onto the third text row.
  await page.waitForFunction(() => window.qelTest.rowTexts().slice(0, 6).join('\n').includes('LINE en CIRCLE'),
                             { timeout: 5000 });
  await press(page, 'Escape');
  await waitForText(page, 'Esc of q: stoppen', 8000);
}

test('the served folder: picture, title panel, menu, an article, and back', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  await waitForText(page, 'Een uitgave van Hemvar Delta', 15000);
  // The page's text is the cells' text, and the canvas their picture.
  const cells = await page.evaluate(() => window.qelTest.cells);
  assert.equal(cells.length, 80 * 25 * 2);
  await page.waitForFunction(() => document.getElementById('qel-text').textContent.includes('Een uitgave van Hemvar Delta'),
                             { timeout: 2000 });
  const different = await canvasAgainstNative(page, join(scratch.path, 'site', 'font.psf'), scratch.path);
  assert.equal(different, null);
  // 4:3 and back, and the screen's text shown for copying.
  const shape = () => page.evaluate(() => { const s = document.getElementById('qel-screen'); return s.offsetWidth / s.offsetHeight; });
  assert.equal(await shape(), 720 / 400);
  await page.click('#qel-aspect');
  assert.ok(Math.abs(await shape() - 4 / 3) < 0.01);
  await page.click('#qel-aspect');
  assert.equal(await shape(), 720 / 400);
  await page.click('#qel-show-text');
  assert.ok(await page.evaluate(() => document.getElementById('qel-text').offsetHeight > 100));
  await intoTheMenu(page);
  await readAnArticle(page);
  assert.deepEqual(page.problems, []);
  // The article's own page, linked from the index: UTF-8 text with the PC's pictures.
  await page.click('nav a[href="articles/01-VOORWRD.TXT.html"]');
  await page.waitForSelector('pre');
  assert.equal(await page.evaluate(() => document.characterSet), 'UTF-8');
  assert.match(await page.evaluate(() => document.querySelector('pre').textContent), /^VOORWOORD\n═════════\n/);
  await page.close();
});

test('the published page carries no channel for tests', async () => {
  const page = await chromium.browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(server.url);
  await page.waitForFunction(() => document.getElementById('qel-text').textContent.includes('Een uitgave van Hemvar Delta'),
                             { timeout: 15000 });
  assert.equal(await page.evaluate(() => typeof window.qelTest), 'undefined');
  assert.equal(await page.evaluate(() => typeof window.Module.qelPage.shown), 'undefined');
  assert.deepEqual(problems, []);
  await page.close();
});

// The page's own file system refuses to read an article once the menu has
// listed it (nothing in the page is there for the test): the viewer's fatal
// error, its key, the menu with the message as its notice; Esc then ends
// the disk as it should, with nothing on standard error and nothing left in
// the folder of the viewer's store.
test('a viewer error in an article gives the menu back with its message', async () => {
  const page = await openPlayer(chromium.browser, `${server.url}kort/`);
  await waitForText(page, 'Esc of q: stoppen', 15000);
  await page.evaluate(() => window.Module.FS.chmod('/disk/GEHEIM.TXT', 0));
  await press(page, '1');
  await waitForText(page, 'FOUT tijdens openen van bestand. Maak Write Protect ongedaan!    ', 8000);
  await press(page, 'x');
  await waitForText(page, 'tavrex: FOUT tijdens openen van bestand', 8000);
  assert.match(await screenText(page), /2\. VOORWOORD/);
  await press(page, 'Escape');
  await page.waitForFunction(() => window.qelTest.endedWhy !== null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.qelTest.endedWhy), '');
  assert.equal(await page.evaluate(() => document.getElementById('qel-message').textContent), '');
  assert.deepEqual(await page.evaluate(() => window.Module.FS.readdir('/tmp')), ['.', '..']);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Ctrl-C in the intro stops the disk at once, as it stops the intro on a
// terminal: the player's run unwinds to its main and the page says so.
test('Ctrl-C in the intro stops the disk and the page says so', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  await waitForText(page, 'Een uitgave van Hemvar Delta', 15000);
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.qelTest.endedWhy !== null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.qelTest.endedWhy), 'Gestopt met Ctrl-C');
  assert.equal(await page.evaluate(() => document.querySelector('#qel-ended p').textContent), 'Gestopt met Ctrl-C');
  assert.equal(await page.evaluate(() => document.getElementById('qel-message').textContent), '');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('an ANSI picture from the menu in the art view', async () => {
  const page = await openPlayer(chromium.browser, `${server.url}kunst/`);
  for (const [key, title, file] of [['1', 'Knipperend', 'BLINK.ANS'], ['2', 'Helder', 'HELDER.ANS']]) {
    await waitForText(page, 'Esc of q: stoppen', 15000);
    await press(page, key);
    await waitForText(page, `${title} door de redaktie (QEL)`, 8000);
    const canvas = await canvasOfArt(join(scratch.path, 'kunst', file), scratch.path);
    assert.equal(await page.evaluate(() => window.qelTest.brightBackgrounds), canvas.ice);
    assert.equal(await cellsAgainstCanvas(page, canvas, 1, 24), null, title);
    assert.equal(await canvasAgainstNative(page, join(scratch.path, 'site', 'kunst', 'font.psf'), scratch.path), null, title);
    await press(page, 'PageDown');
    await waitForText(page, 'Rij 40 ', 5000);
    assert.equal(await cellsAgainstCanvas(page, canvas, 17, 24), null, `${title} at its end`);
    await press(page, 'q');
  }
  await waitForText(page, 'Esc of q: stoppen', 8000);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the one-file page from file://', async () => {
  const page = await openPlayer(chromium.browser, pathToFileURL(join(scratch.path, 'qel.html')).href);
  await waitForText(page, 'Een uitgave van Hemvar Delta', 15000);
  assert.equal(await canvasAgainstNative(page, join(scratch.path, 'site', 'font.psf'), scratch.path), null);
  await intoTheMenu(page);
  await readAnArticle(page);
  // The articles' texts stand in the page itself.
  const html = await readFile(join(scratch.path, 'qel.html'), 'utf8');
  assert.match(html, /<article id="a1">/);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The pixels the display shows in a rectangle of its own pixels (from a
// screenshot of the page), RGBA as a canvas holds them.
async function shownPixels(page, x, y, width, height) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (base64, x, y, width, height) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.drawImage(image, -x, -y);
    return Array.from(context.getImageData(0, 0, width, height).data);
  }, shot, x, y, width, height);
}

test('at a device scale of 1.5 the screen stands on whole pixels, each dot as the canvas holds it', async () => {
  const page = await openPlayer(chromium.browser, server.url, 1.5);
  await waitForText(page, 'Een uitgave van Hemvar Delta', 15000);
  const place = await page.evaluate(() => {
    const r = document.getElementById('qel-screen').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  // On device pixels as far as the layout's sixty-fourths of a pixel go (55.5 would be half a pixel off).
  for (const value of Object.values(place)) {
    assert.ok(Math.abs(value * 1.5 - Math.round(value * 1.5)) < 0.05, `${JSON.stringify(place)} is not on device pixels`);
  }
  // The opening picture stands still for seconds: what the display shows is the canvas, dot for
  // dot (the focus ring, drawn around it, taken away).
  await page.evaluate(() => document.activeElement.blur());
  const canvas = await page.evaluate(() => window.qelTest.screenPixels());
  const [width, height] = await page.evaluate(() => window.qelTest.screenSize());
  const shown = await shownPixels(page, Math.round(place.x * 1.5), Math.round(place.y * 1.5), width, height);
  assert.equal(shown.length, canvas.length);
  const first = shown.findIndex((value, i) => i % 4 !== 3 && Math.abs(value - canvas[i]) > 2);
  assert.equal(first, -1, `the display differs from the canvas at pixel ${Math.floor(first / 4)}`);
  assert.deepEqual(page.problems, []);
  await page.close();
});

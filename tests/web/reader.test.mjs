// The page as a screen reader meets it, read through Chromium's
// accessibility tree (the DevTools protocol's Accessibility domain): the one
// live region holds, after each key, the text rows that came new (the
// chosen menu line, an article's first screen, a page, a step, the found
// line with its number, the menu again) and nothing of the frame or the
// status, and is emptied when the next key comes; the tree reads in order,
// the screen's text a list of its rows; Tab reaches every control and Enter
// presses it, the screen passes Tab on and the disk's end gives the focus to
// its restart.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';

import { startBrowser } from './browser.mjs';
import { serveFolder } from './static_server.mjs';
import { intoTheMenu, kSampleDisk, openPlayer, press, qelWeb, scratchFolder, waitForText } from './web_support.mjs';

let scratch;
let server;
let chromium;

before(async () => {
  scratch = await scratchFolder();
  qelWeb([kSampleDisk, join(scratch.path, 'site')]);
  server = await serveFolder(join(scratch.path, 'site'));
  chromium = await startBrowser();
});

after(async () => {
  await chromium?.close();
  await server?.close();
  await scratch?.remove();
});

// The accessibility tree in reading order (depth first), ignored nodes left out.
async function readingOrder(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const order = [];
  const walk = (node) => {
    if (!node.ignored) order.push(node);
    for (const child of node.childIds || []) if (byId.has(child)) walk(byId.get(child));
  };
  walk(nodes[0]);
  return order;
}

const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value.value;

// The text under node, each static text one entry.
function textsUnder(order, node) {
  const start = order.indexOf(node);
  const texts = [];
  const inside = new Set([node.nodeId]);
  for (const next of order.slice(start + 1)) {
    if (!inside.has(next.parentId)) break;
    inside.add(next.nodeId);
    if (next.role.value === 'StaticText') texts.push(next.name.value);
  }
  return texts;
}

// What the live regions hold, as the tree has them: the polite region's
// lines, and every live region's text.
async function liveRegions(cdp) {
  const order = await readingOrder(cdp);
  return order.filter((node) => property(node, 'live')).map((node) => ({
    role: node.role.value, live: property(node, 'live'), texts: textsUnder(order, node),
  }));
}

// The lines the one live region holds once the screen has stood still.
async function spokenAfter(page, cdp) {
  await page.waitForFunction(() => document.querySelectorAll('#qel-spoken p').length > 0, { timeout: 8000 });
  await new Promise((resolve) => setTimeout(resolve, 400));
  const regions = await liveRegions(cdp);
  const spoken = regions.filter((region) => region.texts.length > 0);
  assert.equal(spoken.length, 1, JSON.stringify(regions));
  assert.equal(spoken[0].live, 'polite');
  return spoken[0].texts;
}

// A key typed on the screen: the region is emptied at once, before the player answers.
async function key(page, name) {
  await page.keyboard.press(name);
  assert.equal(await page.evaluate(() => document.querySelectorAll('#qel-spoken p').length), 0, name);
  await new Promise((resolve) => setTimeout(resolve, 40));
}

// The text rows of the screen as the reader should hear them: rows 2 to 24
// inside the frame, the glyphs of lines and blocks as blanks, blanks run
// together, empty rows left out.
async function textRows(page) {
  const rows = await page.evaluate(() => window.qelTest.rowTexts());
  return rows.slice(1, 24).map((row) => row.slice(1, 79).replace(/[\u2500-\u259f]/g, ' ').replace(/ +/g, ' ').trim())
    .filter((row) => row !== '');
}

// Nothing of the frame, the title bar or the status line.
function holdsNoFrame(lines) {
  const text = lines.join('\n');
  for (const part of ['Regel:', 'Totaal:', 'Bytes:', 'Kol:', 'F1-Help', 'TAVREX voor', 'QEL - Jaargang']) {
    assert.ok(!text.includes(part), `"${part}" in ${text}`);
  }
  assert.doesNotMatch(text, /[\u2500-\u259f]/);
}

test('the live region holds the new text rows and nothing of the frame or status', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  const cdp = await page.createCDPSession();
  await cdp.send('Accessibility.enable');
  await intoTheMenu(page);
  assert.deepEqual(await spokenAfter(page, cdp), [
    'Inhoud van deze diskette', '1. Voorwoord van de redaktie VOORWRD.TXT', '2. Fractale landschappen FRACTAAL.TXT',
    '3. Een digitaal/analoge klok KLOK.TXT', '4. GWBASIC voor beginners - Les 3 LES3.TXT',
    'Cijfer of pijltjes en Enter: lezen Esc of q: stoppen',
  ]);
  for (const name of ['ArrowDown', 'ArrowDown', 'ArrowDown']) await key(page, name);
  assert.deepEqual(await spokenAfter(page, cdp), ['4. GWBASIC voor beginners - Les 3 LES3.TXT']);

  await key(page, 'Enter');
  await waitForText(page, 'Totaal:266', 8000);
  const first = await spokenAfter(page, cdp);
  assert.deepEqual(first, await textRows(page));
  assert.equal(first[0], 'GWBASIC VOOR BEGINNERS - LES 3');
  holdsNoFrame(first);

  await key(page, 'PageDown');
  const page2 = await spokenAfter(page, cdp);
  assert.deepEqual(page2, await textRows(page));
  holdsNoFrame(page2);

  // Steps down: the line that comes in, once it is text (after a rule and a blank line).
  for (const name of ['ArrowDown', 'ArrowDown', 'ArrowDown']) await key(page, name);
  await waitForText(page, 'Regel: 27 - 49', 5000);
  const step = await spokenAfter(page, cdp);
  const rows = await textRows(page);
  assert.deepEqual(step, [rows[rows.length - 1]]);
  assert.match(step[0], /^Elk teken dat de PC kent/);

  await key(page, 'z');
  assert.deepEqual(await spokenAfter(page, cdp), ['Zoek:']);
  await page.keyboard.type('circle');
  await key(page, 'Enter');
  assert.deepEqual(await spokenAfter(page, cdp), ['Zowel hoofd- als kleine letters? [J]']);
  await key(page, 'j');
  await page.waitForFunction(() => window.qelTest.rowTexts().join('\n').includes('CIRCLE'), { timeout: 5000 });
  const found = await spokenAfter(page, cdp);
  assert.match(found[0], /^\d+: .*CIRCLE/);
  holdsNoFrame(found);

  await key(page, 'Escape');
  await waitForText(page, 'Esc of q: stoppen', 8000);
  const menu = await spokenAfter(page, cdp);
  assert.equal(menu[0], 'Inhoud van deze diskette');
  assert.ok(menu.includes('4. GWBASIC voor beginners - Les 3 LES3.TXT'), menu.join('\n'));
  holdsNoFrame(menu);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the tree reads in order: the title, the screen, what it says, the keys, its text as rows', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  const cdp = await page.createCDPSession();
  await cdp.send('Accessibility.enable');
  await waitForText(page, 'Toets <Enter --->', 40000);
  await new Promise((resolve) => setTimeout(resolve, 400));
  const order = await readingOrder(cdp);
  const place = (test) => order.findIndex(test);
  const title = place((n) => n.role.value === 'heading' && property(n, 'level') === 1);
  const screen = place((n) => n.role.value === 'application');
  const region = place((n) => property(n, 'live') === 'polite' && n.role.value !== 'status');
  const keys = place((n) => n.role.value === 'toolbar');
  const rows = place((n) => n.role.value === 'list' && n.name.value === 'De tekst van het scherm');
  const articles = place((n) => n.role.value === 'navigation');
  assert.ok(title >= 0 && title < screen && screen < region && region < keys && keys < rows && rows < articles,
            JSON.stringify({ title, screen, region, keys, rows, articles }));
  assert.equal(order[screen].name.value, 'Het scherm van de diskette; de tekst erop staat ook in de pagina');
  // The rows, each an item, in the screen's order.
  const items = order.filter((n) => n.role.value === 'listitem' && n.parentId === order[rows].nodeId);
  const shown = await page.evaluate(() => window.qelTest.rowTexts());
  let last = shown.length;
  while (last > 0 && shown[last - 1] === '') --last;
  assert.equal(items.length, last);
  const itemTexts = items.map((item) => textsUnder(order, item).join('').replace(/\n$/, '').replace(/^ $/, ''));
  assert.deepEqual(itemTexts, shown.slice(0, last));
  await page.close();
});

test('Tab reaches every control and Enter presses it', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  await intoTheMenu(page);
  await page.waitForFunction(() => document.querySelectorAll('#qel-spoken p').length > 0, { timeout: 8000 });
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return e.id || e.dataset.key || e.getAttribute('aria-label') || e.textContent;
  });
  assert.equal(await focused(), 'qel-screen');
  const controls = await page.evaluate(() => Array.from(document.querySelectorAll('button, a[href], [tabindex="0"]'))
    .filter((e) => !e.closest('[hidden]')).map((e) => e.id || e.dataset.key || e.getAttribute('aria-label') || e.textContent));
  const reached = [];
  for (let i = 0; i < controls.length + 2; ++i) {
    await page.keyboard.press('Tab');
    reached.push(await focused());
  }
  for (const control of controls) assert.ok(reached.includes(control), `${control} not reached: ${reached}`);
  assert.ok(!reached.includes('qel-typing'), 'the typing field is reached only through its button');
  // Enter on a key of the bar presses it for the player, and the screen has the keys again.
  await page.focus('#qel-keys button[data-key="\u2193"]');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('#qel-spoken p').length > 0, { timeout: 5000 });
  await new Promise((resolve) => setTimeout(resolve, 400));
  assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('#qel-spoken p'), (p) => p.textContent)),
                   ['2. Fractale landschappen FRACTAAL.TXT']);
  assert.equal(await focused(), 'qel-screen');
  // Tab leaves the screen for the next control and Shift-Tab comes back; keys then reach the player again.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Esc');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), 'qel-screen');
  await press(page, 'Escape');
  await page.waitForFunction(() => window.qelTest.endedWhy !== null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Opnieuw beginnen');
  assert.deepEqual(page.problems, []);
  await page.close();
});

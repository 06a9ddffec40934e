// A collection of disks as a reader meets it, in headless Chromium: qel
// --web over a folder, a floppy image and a ZIP (each the sample disk with
// an article of its own, one of them in UTF-8) writes one site, served on
// the loopback address. The search in the collection's page finds a word
// of each disk (with no server behind it), folds accents
// ("cooperatiebank" finds "coöperatiebank"), and its hit opens the disk in the player at that
// article and line; an article's line anchor is such a permalink too.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import { startBrowser } from './browser.mjs';
import { serveFolder } from './static_server.mjs';
import { kSampleDisk, openPlayer, qelWeb, scratchFolder, waitForText } from './web_support.mjs';

let scratch;
let server;
let chromium;

// The sample disk with an article of its own, WORD on its line 30.
async function diskWith(folder, word, text) {
  await cp(kSampleDisk, folder, { recursive: true });
  const lines = Array.from({ length: 40 }, (_, i) => `Regel ${i + 1} van het eigen artikel.`);
  lines[29] = `Hier staat ${word} op regel dertig.`;
  await writeFile(join(folder, 'EIGEN.TXT'), Buffer.from(lines.join('\r\n') + '\r\n', text));
  const index = `* Diskette met ${word}\r\nEIGEN.TXT  Het eigen artikel\r\nVOORWRD.TXT  Voorwoord\r\n`;
  await writeFile(join(folder, 'MENU.IDX'), index);
}

before(async () => {
  scratch = await scratchFolder();
  const disks = join(scratch.path, 'disks');
  await diskWith(join(disks, 'MAP'), 'kwartelkoning', 'latin1');
  await diskWith(join(scratch.path, 'beeld'), 'zeppelinhaven', 'latin1');
  execFileSync('mformat', ['-C', '-f', '1440', '-v', 'BEELD', '-i', join(disks, 'BEELD.IMA'), '::']);
  execFileSync('mcopy', ['-s', '-i', join(disks, 'BEELD.IMA'), ...['EIGEN.TXT', 'MENU.IDX', 'R.ASC', 'REMS.ASC', 'VOORWRD.TXT', 'MAIN.TBC']
    .map((name) => join(scratch.path, 'beeld', name)), '::']);
  await diskWith(join(scratch.path, 'zip'), 'coöperatiebank', 'utf8');
  execFileSync('zip', ['-q', '-r', join(disks, 'ZIP.ZIP'), '.'], { cwd: join(scratch.path, 'zip') });
  try {
    qelWeb([join(disks, 'MAP'), join(disks, 'BEELD.IMA'), join(disks, 'ZIP.ZIP'), join(scratch.path, 'site')]);
  } catch (error) {
    throw new Error(`qel --web failed: ${error.stderr}`);
  }
  server = await serveFolder(join(scratch.path, 'site'));
  chromium = await startBrowser();
});

after(async () => {
  await chromium?.close();
  await server?.close();
  await scratch?.remove();
});

// Searches the collection's page for text; the hits' links and texts.
async function search(page, text) {
  await page.evaluate(() => { window.qelSearchDoneMs = undefined; });
  await page.$eval('#qel-query', (input, value) => { input.value = value; }, text);
  await page.click('#qel-search button');
  await page.waitForFunction(() => window.qelSearchDoneMs !== undefined, { timeout: 5000 });
  return page.$$eval('#qel-hits li', (items) => items.map((li) => ({
    href: li.querySelector('a').getAttribute('href'), text: li.textContent, mark: li.querySelector('mark')?.textContent,
  })));
}

test('the search finds a word of every disk, accents folded, with no server', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  for (const [word, slug] of [['kwartelkoning', 'MAP'], ['Zeppelinhaven', 'BEELD'], ['cooperatiebank', 'ZIP']]) {
    const hits = await search(page, word);
    assert.equal(hits.length, 1, `${word}: ${JSON.stringify(hits)}`);
    assert.equal(hits[0].href, `${slug}/index.html#EIGEN.TXT:30`);
    assert.match(hits[0].text, /Hier staat .* op regel dertig/);
    // The word is marked in the line as it stands there.
    assert.equal(hits[0].mark?.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase(), word.toLowerCase());
  }
  // Two words: only the articles that hold both.
  assert.equal((await search(page, 'kwartelkoning dertig')).length, 1);
  assert.equal((await search(page, 'kwartelkoning zeppelinhaven')).length, 0);
  assert.ok((await search(page, 'fractale')).length >= 3, 'the sample article on every disk');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a rebuild without a disk: its words are found no more, the others still', async () => {
  const disks = join(scratch.path, 'disks');
  qelWeb([join(disks, 'BEELD.IMA'), join(disks, 'ZIP.ZIP'), join(scratch.path, 'site')]);
  const page = await openPlayer(chromium.browser, server.url);
  assert.equal((await search(page, 'kwartelkoning')).length, 0);
  assert.equal((await search(page, 'zeppelinhaven')).length, 1);
  assert.equal((await search(page, 'fractale')).length, 2);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a hit and a line anchor open the running disk in the player at the line', async () => {
  const page = await openPlayer(chromium.browser, server.url);
  const [hit] = await search(page, 'zeppelinhaven');
  await page.click('#qel-hits a');
  // The viewer shows the article with line 30 on its first text row.
  await waitForText(page, 'Hier staat zeppelinhaven op regel dertig.', 15000);
  const rows = await page.evaluate(() => window.qelTest.rowTexts());
  assert.match(rows[1], /Hier staat zeppelinhaven op regel dertig\./, rows.join('\n'));
  assert.ok(page.url().endsWith(hit.href));
  // Esc goes to the disk's menu, as always.
  await page.keyboard.press('Escape');
  await waitForText(page, 'Esc of q: stoppen', 8000);
  // An article's page: every line's anchor opens the player there.
  await page.goto(`${server.url}ZIP/articles/01-EIGEN.TXT.html`);
  assert.match(await page.$eval('#L30', (a) => a.parentElement.textContent), /coöperatiebank op regel dertig/);
  await page.click('#L12');
  await waitForText(page, 'Regel 12 van het eigen artikel.', 15000);
  assert.match((await page.evaluate(() => window.qelTest.rowTexts()))[1], /Regel 12 van/);
  assert.deepEqual(page.problems, []);
  await page.close();
});

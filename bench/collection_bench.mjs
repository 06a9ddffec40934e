// qel --web over a collection, measured, each figure beside its goal:
//   - the whole site of N generated 1.44 MB images with 8 articles each
//     (default 1000), with -j as qel chooses (the processors);
//   - the site's bytes a disk beyond the disk's own files, its original
//     and its articles' pages;
//   - a rebuild after one disk changed;
//   - the search over S generated articles (default 80,000: 1000 disks of
//     80), in headless Chromium on the loopback address, a fresh page for
//     every search (the first search after loading), for a rare word and
//     a common one: the time to the hits listed and the bytes fetched for
//     them, served as a plain static server serves (no compression, no
//     range requests: Python's http.server does the same).
// The load of the machine is printed with the figures: it is shared.
//   node bench/collection_bench.mjs [BUILD_DIR] [DISKS] [SEARCH_DISKS]
import { execFileSync } from 'node:child_process';
import { readFile, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { loadavg, cpus } from 'node:os';
import { join, resolve } from 'node:path';

import { startBrowser } from '../tests/web/browser.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';
import { scratchFolder } from '../tests/web/web_support.mjs';
import { makeFolders, makeImages, writeImage } from './collection_corpus.mjs';

const build = resolve(process.argv[2] || 'build');
const disks = Number(process.argv[3] || 1000);
const searchDisks = Number(process.argv[4] || 1000);
const qel = join(build, 'qel');
const sampleDisk = join(build, 'share/qel/disk');

function report(what, value, unit, goal) {
  const verdict = value <= goal ? 'within' : 'OVER';
  console.log(`${what.padEnd(52)} ${value.toFixed(unit === 's' ? 2 : 1).padStart(9)} ${unit}   goal <= ${goal} ${unit} (${verdict})`);
}

function load() {
  return `load ${loadavg().map((l) => l.toFixed(1)).join(' ')} on ${cpus().length} processors`;
}

function timed(args) {
  const start = process.hrtime.bigint();
  execFileSync(qel, ['--web', ...args], { stdio: ['ignore', 'ignore', 'pipe'] });
  return Number(process.hrtime.bigint() - start) / 1e9;
}

async function bytesBelow(path, skip = () => false) {
  let total = 0;
  for (const entry of await readdir(path, { withFileTypes: true })) {
    const full = join(path, entry.name);
    if (skip(full, entry)) continue;
    total += entry.isDirectory() ? await bytesBelow(full, skip) : (await stat(full)).size;
  }
  return total;
}

async function buildBench(scratch) {
  console.log(`making ${disks} images ...`);
  const images = await makeImages(join(scratch, 'disks'), disks, sampleDisk);
  const list = join(scratch, 'list');
  await writeFile(list, images.join('\n') + '\n');
  const site = join(scratch, 'site');
  console.log(`(${load()})`);
  report(`the whole site of ${disks} disks`, timed(['--from', list, site]), 's', 3);
  // What a disk adds beyond its own files, its original and its articles' pages.
  const records = JSON.parse(await readFile(join(site, 'collection.json'), 'utf8')).disks;
  const own = (full, entry) => entry.isDirectory() ? /\/(disk|articles)$/.test(full) : /\.IMA$/.test(full);
  let added = 0;
  for (const record of records) added += await bytesBelow(join(site, record.slug), own);
  added += await bytesBelow(join(site, 'search'));
  added += (await stat(join(site, 'index.html'))).size + (await stat(join(site, 'collection.json'))).size +
           (await stat(join(site, 'sitemap.xml'))).size;
  report('the site a disk, beyond its files and articles', added / records.length / 1024, 'KB', 30);
  // One disk changed.
  const base = await readFile(join(scratch, 'disks', 'base.img'));
  const places = Array.from({ length: 8 }, (_, a) => base.indexOf(`@@${a + 1}@@`));
  await writeImage(join(scratch, 'disks'), base, places, base.indexOf('* Diskette NUMMER'), Math.floor(disks / 2), 1);
  console.log(`(${load()})`);
  report('a rebuild with one disk changed', timed(['--from', list, site]), 's', 0.3);
  report('a rebuild with nothing changed', timed(['--from', list, site]), 's', 0.3);
  await rm(join(scratch, 'disks'), { recursive: true, force: true });
  await rm(site, { recursive: true, force: true });
}

// One search on a fresh page: the time to the hits listed, and the bytes fetched for them.
async function searchOnce(browser, url, word) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load' });
  const before = await page.evaluate(() => performance.getEntriesByType('resource').length);
  await page.$eval('#qel-query', (input, value) => { input.value = value; }, word);
  await page.click('#qel-search button');
  await page.waitForFunction(() => window.qelSearchDoneMs !== undefined, { timeout: 30000 });
  const result = await page.evaluate((skip) => ({
    listed: window.qelSearchMs, done: window.qelSearchDoneMs,
    hits: document.querySelectorAll('#qel-hits li').length, status: document.getElementById('qel-hits-status').textContent,
    bytes: performance.getEntriesByType('resource').slice(skip).reduce((sum, r) => sum + (r.transferSize || r.encodedBodySize), 0),
  }), before);
  await page.close();
  return result;
}

async function searchBench(scratch) {
  const perDisk = 80;
  console.log(`making ${searchDisks * perDisk} articles ...`);
  const folders = await makeFolders(join(scratch, 'search-disks'), searchDisks, perDisk, 4096);
  const list = join(scratch, 'search-list');
  await writeFile(list, folders.join('\n') + '\n');
  const site = join(scratch, 'search-site');
  console.log(`(${load()})`);
  console.log(`  the site of ${searchDisks * perDisk} articles written in ${timed(['--from', list, site]).toFixed(1)} s; ` +
              `its index ${(await bytesBelow(join(site, 'search')) / 1048576).toFixed(1)} MB`);
  await rm(join(scratch, 'search-disks'), { recursive: true, force: true });
  const server = await serveFolder(site);
  const chromium = await startBrowser();
  try {
    for (const [kind, word, bytesGoal] of [['rare', `zeldzaam${12345 % (searchDisks * perDisk)}`, 200], ['common', 'computer', 1024]]) {
      const runs = [];
      for (let i = 0; i < 5; ++i) runs.push(await searchOnce(chromium.browser, server.url, word));
      runs.sort((a, b) => a.listed - b.listed);
      const median = runs[2];
      console.log(`  "${word}": ${median.status} (lines shown after ${median.done.toFixed(0)} ms)`);
      report(`search, ${kind} word: hits listed`, median.listed, 'ms', 100);
      report(`search, ${kind} word: bytes fetched`, median.bytes / 1024, 'KB', bytesGoal);
    }
  } finally {
    await chromium.close();
    await server.close();
  }
}

const scratch = await scratchFolder();
try {
  if (disks > 0) await buildBench(scratch.path);
  if (searchDisks > 0) await searchBench(scratch.path);
} finally {
  await scratch.remove();
}

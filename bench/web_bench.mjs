// The disk in a web page, measured: the player's bytes gzipped (wasm and
// script), the page served on the loopback address to its first picture,
// a 64000-line article loaded in the page and searched to its end, and
// qel --web on a full 1.44 MB floppy image. Medians of a few runs, each
// beside its goal.
//   node bench/web_bench.mjs [BUILD_DIR] [RUNS]
// (BUILD_DIR: build; the driver from tests/web, which scripts/setup --tests installs)
import { execFileSync } from 'node:child_process';
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { startBrowser } from '../tests/web/browser.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';
import { openPlayer, press, scratchFolder, waitForText } from '../tests/web/web_support.mjs';

const build = resolve(process.argv[2] || 'build');
const runs = Number(process.argv[3] || 5);
const qel = join(build, 'qel');
const sampleDisk = join(build, 'share/qel/disk');
const kLines = 64000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function report(what, value, unit, goal) {
  const verdict = value <= goal ? 'within' : 'OVER';
  console.log(`${what.padEnd(46)} ${value.toFixed(unit === 'KB' ? 1 : 0).padStart(8)} ${unit}   goal <= ${goal} ${unit} (${verdict})`);
}

async function playerBytes() {
  const web = join(build, 'share/qel/web');
  let total = 0;
  for (const file of ['qel-player.wasm', 'qel-player.js']) {
    const size = gzipSync(await readFile(join(web, file)), { level: 9 }).length;
    console.log(`  ${file}: ${(size / 1024).toFixed(1)} KB gzipped`);
    total += size;
  }
  report('player (wasm and script), gzipped', total / 1024, 'KB', 400);
  let page = 0;
  for (const file of ['player_page.js', 'player_page.css']) page += gzipSync(await readFile(join(web, file)), { level: 9 }).length;
  console.log(`  besides: the page's script and style, ${(page / 1024).toFixed(1)} KB gzipped`);
}

// A disk that starts at its menu with one article of 64000 lines, the last
// of which alone holds the word searched for.
async function longDisk(folder) {
  await mkdir(folder, { recursive: true });
  const lines = [];
  for (let i = 1; i < kLines; ++i) lines.push(`Regel ${String(i).padStart(5, '0')} van een lang artikel, met wat tekst erachter om de regel te vullen.`);
  lines.push('De slotregel met het zoekwoord EINDPUNT.');
  await writeFile(join(folder, 'LANG.TXT'), lines.join('\r\n') + '\r\n');
  await writeFile(join(folder, 'MENU.IDX'), '* Een lange tekst\r\nLANG.TXT  Een artikel van 64000 regels\r\n');
}

async function firstPicture(browser, url) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const page = await openPlayer(browser, url);
    await page.waitForFunction(() => window.qelTest.firstContentMs !== null, { timeout: 20000 });
    times.push(await page.evaluate(() => window.qelTest.firstContentMs));
    await page.close();
  }
  report('page load to the first picture (served here)', median(times), 'ms', 500);
}

async function longArticle(browser, url) {
  const loads = [];
  const searches = [];
  for (let i = 0; i < runs; ++i) {
    const page = await openPlayer(browser, url);
    await waitForText(page, 'Esc of q: stoppen', 20000);
    await page.evaluate(() => window.qelTest.watchFor('Totaal:64000'));
    await press(page, '1');
    await page.waitForFunction(() => window.qelTest.seenMs !== null, { timeout: 30000, polling: 20 });
    loads.push(await page.evaluate(() => window.qelTest.seenMs - window.qelTest.lastKeyMs));
    await press(page, 'z');
    await page.keyboard.type('EINDPUNT');
    await press(page, 'Enter');
    await new Promise((done) => setTimeout(done, 300));  // the case question stands
    await page.evaluate(() => window.qelTest.watchFor('De slotregel'));
    await press(page, 'j');
    await page.waitForFunction(() => window.qelTest.seenMs !== null, { timeout: 30000, polling: 20 });
    searches.push(await page.evaluate(() => window.qelTest.seenMs - window.qelTest.lastKeyMs));
    await page.close();
  }
  report(`a ${kLines}-line article loaded`, median(loads), 'ms', 600);
  report('... and searched to its end', median(searches), 'ms', 250);
}

// qel --web on a 1.44 MB image as full as the sample disk and an article make it.
async function webOfImage(scratch) {
  const files = join(scratch, 'image-files');
  await mkdir(files, { recursive: true });
  execFileSync('cp', ['-rL', `${sampleDisk}/.`, files]);
  const line = 'Een regel tekst om de diskette te vullen, zoals een artikel van die tijd er vele had.\r\n';
  await writeFile(join(files, 'VULSEL.TXT'), line.repeat(Math.floor(1300000 / line.length)));
  const image = join(scratch, 'VOL.IMA');
  execFileSync('mformat', ['-C', '-f', '1440', '-i', image, '::']);
  execFileSync('sh', ['-c', 'mcopy -s -i "$0" "$1"/* ::', image, files]);
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const target = join(scratch, `image-site-${i}`);
    const start = process.hrtime.bigint();
    execFileSync(qel, ['--web', image, target], { env: { ...process.env, TMPDIR: scratch } });
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
    await rm(target, { recursive: true });
  }
  report('qel --web on a full 1.44 MB image', median(times), 'ms', 1000);
}

const scratch = await scratchFolder();
const chromium = await startBrowser();
const servers = [];
try {
  await playerBytes();
  execFileSync(qel, ['--web', sampleDisk, join(scratch.path, 'sample')]);
  servers.push(await serveFolder(join(scratch.path, 'sample')));
  await firstPicture(chromium.browser, servers[0].url);
  await longDisk(join(scratch.path, 'long-disk'));
  execFileSync(qel, ['--web', join(scratch.path, 'long-disk'), join(scratch.path, 'long')]);
  servers.push(await serveFolder(join(scratch.path, 'long')));
  await longArticle(chromium.browser, servers[1].url);
  await webOfImage(scratch.path);
} finally {
  for (const server of servers) await server.close();
  await chromium.close();
  await scratch.remove();
}

// The page's idle CPU: the published page of the sample disk (no test probe
// in it), served on the loopback address to headless Chromium, measured
// while it waits on the title panel (the logo twinkling, the prompt
// blinking) and with an article open (the cursor blinking), each over a
// span of seconds: the CPU time of all of Chromium's processes (browser,
// renderer, GPU, utilities), as a share of one core, beside its goal.
//   node bench/page_idle_cpu.mjs [BUILD_DIR] [SECONDS] [WIDTHxHEIGHT]
// (BUILD_DIR: build; SECONDS: 10; the window 1920x1080, where the screen
// is shown at twice its size; the driver from tests/web). Beside them, for
// what Chromium takes by itself: a blank page, and a bare canvas of the
// screen's size with one cell put on it 50 times a second, as the twinkle
// does (through an OffscreenCanvas, as the player draws).
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { startBrowser } from '../tests/web/browser.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';
import { scratchFolder } from '../tests/web/web_support.mjs';

const build = resolve(process.argv[2] || 'build');
const seconds = Number(process.argv[3] || 10);
const [width, height] = (process.argv[4] || '1920x1080').split('x').map(Number);
const kGoalPercent = 1;
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// The process and all its descendants.
function processTree(pid) {
  const all = [pid];
  for (const task of safe(() => readdirSync(`/proc/${pid}/task`), [])) {
    const children = safe(() => readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8'), '');
    for (const child of children.split(' ').filter(Boolean)) all.push(...processTree(Number(child)));
  }
  return all;
}

function safe(read, fallback) {
  try {
    return read();
  } catch {
    return fallback;
  }
}

// User and system ticks of the processes, each read from /proc/PID/stat
// (fields 14 and 15, counted after the parenthesised name).
function ticksOf(pids) {
  let ticks = 0;
  for (const pid of pids) {
    const stat = safe(() => readFileSync(`/proc/${pid}/stat`, 'utf8'), null);
    if (stat === null) continue;
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    ticks += Number(fields[11]) + Number(fields[12]);
  }
  return ticks;
}

async function idlePercent(browserPid) {
  const before = ticksOf(processTree(browserPid));
  const start = process.hrtime.bigint();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const after = ticksOf(processTree(browserPid));
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  return (after - before) / ticksPerSecond / elapsed * 100;
}

function report(what, percent, goal = true) {
  const verdict = percent <= kGoalPercent ? 'within' : 'OVER';
  const tail = goal ? `goal <= ${kGoalPercent} % (${verdict})` : '(Chromium alone)';
  console.log(`${what.padEnd(44)} ${percent.toFixed(2).padStart(6)} % of a core   ${tail}`);
}

const kBareCanvas = `<canvas id="c" width="720" height="400" style="width: 1440px; height: 800px"></canvas><script>
  const canvas = document.getElementById('c');
  const context = (canvas.transferControlToOffscreen ? canvas.transferControlToOffscreen() : canvas).getContext('2d');
  const cell = new ImageData(9, 16);
  let n = 0;
  setInterval(() => { cell.data.fill(n & 255); context.putImageData(cell, 540 + (n % 20) * 9, (n % 24) * 16); ++n; }, 20);
</script>`;

// What Chromium takes for a page of its own.
async function referencePage(html) {
  const page = await chromium.browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.goto('data:text/html,' + encodeURIComponent(html));
  await new Promise((done) => setTimeout(done, 2000));
  const percent = await idlePercent(chromium.browser.process().pid);
  await page.close();
  return percent;
}

// The screen's text as the published page mirrors it.
async function waitForText(page, text, timeout) {
  await page.waitForFunction((wanted) => document.getElementById('qel-text').textContent.includes(wanted),
                             { timeout, polling: 200 }, text);
}

async function press(page, key) {
  await page.keyboard.press(key);
  await new Promise((done) => setTimeout(done, 100));
}

const scratch = await scratchFolder();
const chromium = await startBrowser();
let server;
try {
  const site = join(scratch.path, 'site');
  execFileSync(join(build, 'qel'), ['--web', join(build, 'share/qel/disk'), site]);
  server = await serveFolder(site);
  const page = await chromium.browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.goto(server.url);
  await waitForText(page, 'Toets <Enter --->', 30000);
  await new Promise((done) => setTimeout(done, 1000));
  const pid = chromium.browser.process().pid;
  console.log(`headless Chromium at ${width} x ${height}, ${seconds} s each, all its processes`);
  report('the title panel (the logo twinkling)', await idlePercent(pid));
  await press(page, 'Enter');
  await waitForText(page, 'OPMERKINGEN BIJ DEZE DISKETTE', 15000);
  await press(page, 'x');
  await waitForText(page, 'Esc of q: stoppen', 15000);
  await press(page, '1');
  await waitForText(page, 'Totaal:', 15000);
  await new Promise((done) => setTimeout(done, 3000));  // the load's last turns over
  report('an article open', await idlePercent(pid));
  await page.close();
  report('a blank page', await referencePage('<p>leeg</p>'), false);
  report('a bare canvas, one cell 50 times a second', await referencePage(kBareCanvas), false);
} finally {
  await server?.close();
  await chromium.close();
  await scratch.remove();
}

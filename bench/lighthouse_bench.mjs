// Lighthouse's scores for the pages qel --web writes, as a site owner
// checks them: a collection of the sample disk as a folder, a floppy
// image and a ZIP, served on the loopback address; the collection's page,
// a disk's page (the player) and an article's page, each on Lighthouse's
// phone-sized defaults, against Debian's Chromium, served with gzip as
// common web servers serve pages, scripts and WebAssembly. Lighthouse is pinned
// in bench/lighthouse/package-lock.json (npm ci there first).
//   node bench/lighthouse_bench.mjs [BUILD_DIR]
import { execFileSync } from 'node:child_process';
import { cp } from 'node:fs/promises';
import { join, resolve } from 'node:path';

import lighthouse from './lighthouse/node_modules/lighthouse/core/index.js';
import { startBrowser } from '../tests/web/browser.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';
import { scratchFolder } from '../tests/web/web_support.mjs';

const build = resolve(process.argv[2] || 'build');
const sampleDisk = join(build, 'share/qel/disk');
const kGoals = { performance: 0.95, accessibility: 1, 'best-practices': 1, seo: 1 };

const scratch = await scratchFolder();
const disks = join(scratch.path, 'disks');
await cp(sampleDisk, join(disks, 'MAP'), { recursive: true, dereference: true });
execFileSync('mformat', ['-C', '-f', '1440', '-v', 'QEL9109', '-i', join(disks, 'QEL9109.IMA'), '::']);
execFileSync('mcopy', ['-i', join(disks, 'QEL9109.IMA'), join(disks, 'MAP') + '/*', '::'], { shell: '/bin/sh' });
execFileSync('zip', ['-q', '-r', join(disks, 'QEL9109.ZIP'), '.'], { cwd: join(disks, 'MAP') });
execFileSync(join(build, 'qel'), ['--web', join(disks, 'MAP'), join(disks, 'QEL9109.IMA'), join(disks, 'QEL9109.ZIP'),
                                   join(scratch.path, 'site')], { stdio: 'ignore' });
const server = await serveFolder(join(scratch.path, 'site'), { compress: true });
const chromium = await startBrowser();
try {
  const port = Number(new URL(chromium.browser.wsEndpoint()).port);
  for (const [what, path] of [['collection', ''], ['disk', 'QEL9109/index.html'], ['article', 'QEL9109/articles/02-FRACTAAL.TXT.html']]) {
    const result = await lighthouse(server.url + path, { port, output: 'json', logLevel: 'error' });
    const categories = result.lhr.categories;
    const line = Object.keys(kGoals).map((c) => {
      const score = categories[c].score;
      return `${c} ${score.toFixed(2)}${score >= kGoals[c] ? '' : ` (goal ${kGoals[c]})`}`;
    });
    const shift = result.lhr.audits['cumulative-layout-shift'].numericValue;
    console.log(`${what.padEnd(11)} ${line.join('   ')}   layout shift ${shift.toFixed(3)}`);
    const metric = (id) => (result.lhr.audits[id].numericValue / 1000).toFixed(2);
    console.log(`    first contentful paint ${metric('first-contentful-paint')} s, largest ${metric('largest-contentful-paint')} s, ` +
                `blocking ${metric('total-blocking-time')} s, speed index ${metric('speed-index')} s`);
    const largest = JSON.stringify(result.lhr.audits['largest-contentful-paint-element'].details ?? {}).match(/"snippet":"((?:[^"\\]|\\.)*)"/)?.[1];
    if (largest) console.log(`    largest contentful paint: ${largest}`);
    for (const [id, audit] of Object.entries(result.lhr.audits)) {
      if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary') {
        const items = (audit.details?.items || []).slice(0, 3).map((item) => item.node?.snippet || item.url || '').filter(Boolean);
        console.log(`    not met: ${id} (${audit.title}) ${items.join(' ')}`);
      }
    }
  }
} finally {
  await chromium.close();
  await server.close();
  await scratch.remove();
}

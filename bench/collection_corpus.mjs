// Generated disks for the collection's benchmarks: full 1.44 MB floppy
// images with 8 articles each (one image made with mtools, then copied
// with its articles' bytes changed in place, so a thousand take seconds),
// or folders with many articles for the search; the texts Dutch-like,
// from a fixed seed, every article with a rare word of its own
// ("zeldzaam" and its number) and the common words on every page.
import { execFileSync } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const kCommon = ['de', 'het', 'een', 'en', 'van', 'in', 'is', 'op', 'dat', 'met', 'voor', 'niet', 'aan', 'er', 'om',
                 'ook', 'als', 'bij', 'of', 'naar', 'computer', 'programma', 'diskette', 'basic', 'scherm'];
const kSyllables = ['ka', 'lo', 've', 'rin', 'tor', 'sel', 'dam', 'pe', 'ni', 'gro', 'wis', 'baal', 'ker', 'mo',
                    'tu', 'fla', 'zen', 'hof', 'lan', 'dri', 'ex', 'qua', 'jo', 'bre'];

// A small fixed generator (mulberry32).
export function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The vocabulary: made-up words of two to four syllables.
const vocabulary = (() => {
  const next = random(1991);
  return Array.from({ length: 20000 }, () => {
    let word = '';
    const syllables = 2 + Math.floor(next() * 3);
    for (let i = 0; i < syllables; ++i) word += kSyllables[Math.floor(next() * kSyllables.length)];
    return word;
  });
})();

// An article of about `bytes` bytes: lines of at most 72 characters, CR LF,
// the rare word on line 7, Zipf-like words otherwise.
export function article(number, bytes) {
  const next = random(number * 7919 + 17);
  const lines = [`Artikel ${number}`, ''];
  let size = 0;
  let line = '';
  while (size < bytes - 80) {
    const r = next();
    const word = r < 0.4 ? kCommon[Math.floor(next() * kCommon.length)] : vocabulary[Math.floor(vocabulary.length * r * r * next())];
    if (line.length + word.length + 1 > 72) {
      lines.push(line);
      size += line.length + 2;
      line = '';
      if (lines.length === 7) lines.push(`Hier staat het woord zeldzaam${number} op regel zeven.`);
    }
    line += (line ? ' ' : '') + word;
  }
  lines.push(line);
  let text = lines.join('\r\n') + '\r\n';
  while (text.length < bytes) text += ' ';
  return text.slice(0, bytes);
}

const kArticleBytes = 4096;

// count images of 1.44 MB in folder, 8 articles each; their paths.
export async function makeImages(folder, count, sampleDisk) {
  await mkdir(folder, { recursive: true });
  const base = join(folder, 'base.img');
  const work = join(folder, 'base-files');
  await mkdir(work, { recursive: true });
  const index = ['* Diskette NUMMER'];
  for (let a = 1; a <= 8; ++a) {
    await writeFile(join(work, `ART${a}.TXT`), `@@${a}@@`.padEnd(kArticleBytes, 'x'));
    index.push(`ART${a}.TXT  Artikel ${a} van de diskette`);
  }
  await writeFile(join(work, 'MENU.IDX'), index.join('\r\n') + '\r\n');
  execFileSync('mformat', ['-C', '-f', '1440', '-v', 'BENCH', '-i', base, '::']);
  const files = ['R.ASC', 'REMS.ASC', 'MAIN.TBC'].map((n) => join(sampleDisk, n))
    .concat(['MENU.IDX', ...Array.from({ length: 8 }, (_, a) => `ART${a + 1}.TXT`)].map((n) => join(work, n)));
  execFileSync('mcopy', ['-i', base, ...files, '::']);
  // Whatever is left of the disk is filled, so the image is a full one.
  const filler = join(work, 'VULLING.DAT');
  const used = execFileSync('mdir', ['-i', base, '::'], { encoding: 'utf8' });
  const free = Number((used.match(/([\d ]+) bytes free/) || ['', '0'])[1].replace(/ /g, ''));
  await writeFile(filler, Buffer.alloc(Math.max(0, free - 4096), 0x41));
  execFileSync('mcopy', ['-i', base, filler, '::']);
  const image = await readFile(base);
  const places = Array.from({ length: 8 }, (_, a) => image.indexOf(`@@${a + 1}@@`));
  const heading = image.indexOf('* Diskette NUMMER');
  const paths = [];
  for (let d = 0; d < count; ++d) paths.push(await writeImage(folder, image, places, heading, d));
  return paths;
}

export async function writeImage(folder, image, places, heading, d, variant = 0) {
  const copy = Buffer.from(image);
  copy.write(`* Diskette ${String(d).padStart(6, '0')}`, heading, 'latin1');
  places.forEach((at, a) => copy.write(article(d * 8 + a + variant * 1000003, kArticleBytes), at, 'latin1'));
  const path = join(folder, `D${String(d).padStart(4, '0')}.IMA`);
  await writeFile(path, copy);
  return path;
}

// count folders of perDisk articles each (for the search); their paths.
export async function makeFolders(folder, count, perDisk, bytes) {
  const paths = [];
  for (let d = 0; d < count; ++d) {
    const disk = join(folder, `S${String(d).padStart(5, '0')}`);
    await mkdir(disk, { recursive: true });
    const index = [`* Zoekdiskette ${d}`];
    for (let a = 0; a < perDisk; ++a) {
      const name = `A${String(a).padStart(3, '0')}.TXT`;
      await writeFile(join(disk, name), article(d * perDisk + a, bytes), 'latin1');
      index.push(`${name}  Artikel ${a}`);
    }
    await writeFile(join(disk, 'MENU.IDX'), index.join('\r\n') + '\r\n');
    paths.push(disk);
  }
  return paths;
}

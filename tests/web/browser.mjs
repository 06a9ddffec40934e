// Debian's Chromium, headless, for the tests and the benchmarks: a fresh
// profile each time, nothing fetched from outside, no sandbox only as root
// (Chromium refuses to run its sandbox there).
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.QEL_CHROMIUM || '/usr/bin/chromium';

// Starts Chromium; resolves to { browser, close() }.
export async function startBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'qel-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-extensions', '--no-default-browser-check', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: kChromium, headless: true, userDataDir: profile, args });
  return {
    browser,
    close: async () => {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

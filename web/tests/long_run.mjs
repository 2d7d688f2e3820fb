// Each program in each browser for a long time under scripted input (clicks, drags, steps and the
// right button in lifegame, pointer sweeps in trigstudy, slides in funcplot, started again when it
// ends), sampling every 10 s the tab's JavaScript heap (Chromium), its WebAssembly memory and the
// browser's resident memory. Fails on anything in the console, on a program that stops taking
// frames, and on growth after the first minute beyond that minute's highest: WebAssembly memory
// not at all, the JavaScript heap by 4 MB, Chromium's resident memory by 64 MB.
//   SITE=<built site> [TG_BROWSERS=chromium,firefox] [TG_PROGRAMS=lifegame,...] \
//     node web/tests/long_run.mjs [seconds per program and browser]
import puppeteer from 'puppeteer-core';

import {serve} from '../serve.mjs';
import {residentBytes} from './process_tree.mjs';

const kSeconds = Number(process.argv[2] ?? 600);
const kSampleMs = 10_000, kSettleMs = Math.min(60_000, kSeconds * 1000 / 4);
const kAllowed = {wasm: 0, jsHeap: 4 << 20, browserResident: 64 << 20};
const kBrowsers = {
  chromium: {executablePath: process.env.CHROMIUM ?? '/usr/lib/chromium/chromium-headless-shell',
             headless: 'shell', args: ['--no-sandbox']},
  firefox: {browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true},
};

let seed = 1;
const random = n => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
const pause = ms => new Promise(r => setTimeout(r, ms));

async function act(page, program, box) {
  const at = (x, y) => [box.left + (x + 0.5) * box.width / 800, box.top + (y + 0.5) * box.height / 600];
  const mouse = page.mouse;
  if (program === 'lifegame') {
    switch (random(4)) {
      case 0:
        await mouse.click(...at(random(800), random(590)));
        break;
      case 1: {  // a drag along a row
        const y = random(590), x = random(600);
        await mouse.move(...at(x, y));
        await mouse.down();
        for (let k = 1; k <= 10; ++k) await mouse.move(...at(x + 20 * k, y));
        await mouse.up();
        break;
      }
      case 2:
        await page.keyboard.press(' ');
        break;
      default:
        await mouse.move(...at(random(800), random(590)));
        await mouse.down({button: 'right'});
        await pause(500);
        await mouse.up({button: 'right'});
    }
  } else if (program === 'trigstudy') {
    const y = random(600);
    for (let x = random(40); x < 800; x += 40) await mouse.move(...at(x, y));
  } else if (await page.evaluate(() => tgStats.endedStatus !== null)) {
    await page.click('#again');
  } else {
    await page.keyboard.press(random(2) ? 'Enter' : 'ArrowRight');
  }
}

async function longRun(browser, browserName, origin, program) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', m => { if (['error', 'warn', 'warning'].includes(m.type())) problems.push(m.text()); });
  page.on('pageerror', e => problems.push(e.message));
  await page.setViewport({width: 900, height: 760});
  await page.goto(`${origin}/index.html?${program}`);
  await page.waitForFunction('window.tgStats && tgStats.firstPicture !== null');
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  const samples = [];
  const start = Date.now();
  let nextSample = start, lastFrames = -1, stalled = false;
  while (Date.now() - start < kSeconds * 1000) {
    await act(page, program, box);
    await pause(100);
    if (Date.now() < nextSample) continue;
    nextSample += kSampleMs;
    const sample = await page.evaluate(() => ({
      wasm: tgStats.wasmBytes(), frames: tgStats.frames(), ended: tgStats.endedStatus !== null,
    }));
    sample.at = (Date.now() - start) / 1000;
    if (browserName === 'chromium') sample.jsHeap = (await page.metrics()).JSHeapUsedSize;
    sample.browserResident = residentBytes(browser.process().pid);
    if (!sample.ended && sample.frames === lastFrames && program !== 'funcplot') stalled = true;
    lastFrames = sample.frames;
    samples.push(sample);
  }
  await page.close();
  const faults = problems.map(p => `console: ${p}`);
  if (stalled) faults.push('no frames between two samples');
  const line = [`${browserName} ${program}:`];
  for (const field of ['wasm', 'jsHeap', 'browserResident']) {
    if (samples[0][field] === undefined) continue;
    const early = samples.filter(s => s.at * 1000 <= kSettleMs).map(s => s[field]);
    const late = samples.filter(s => s.at * 1000 > kSettleMs).map(s => s[field]);
    const growth = late.length ? Math.max(...late) - Math.max(...early) : 0;
    line.push(`${field} start ${(samples[0][field] / 1e6).toFixed(1)} MB, ` +
              `first minute ${(Math.max(...early) / 1e6).toFixed(1)}, growth after ${(growth / 1e6).toFixed(2)};`);
    // Firefox's own processes grow by about 100 MB under the same input on a page with nothing
    // but a canvas painted from WebAssembly memory, and give it back in steps: there the
    // browser's memory is shown, not judged.
    const judged = !(field === 'browserResident' && browserName === 'firefox');
    if (judged && growth > kAllowed[field])
      faults.push(`${field} grew by ${growth} bytes after the first minute`);
  }
  console.log(line.join(' '), faults.length ? `FAILED: ${faults.join('; ')}` : 'ok');
  // The samples themselves, to tell a steady climb from a step.
  for (const field of ['jsHeap', 'browserResident']) {
    if (samples[0][field] !== undefined)
      console.log(`  ${field} (MB): ${samples.map(s => (s[field] / 1e6).toFixed(1)).join(' ')}`);
  }
  return faults.length === 0;
}

const server = await serve(process.env.SITE);
const origin = `http://127.0.0.1:${server.address().port}`;
let ok = true;
for (const [name, launch] of Object.entries(kBrowsers)) {
  if (!(process.env.TG_BROWSERS ?? 'chromium,firefox').split(',').includes(name)) continue;
  const browser = await puppeteer.launch(launch);
  for (const program of (process.env.TG_PROGRAMS ?? 'lifegame,trigstudy,funcplot').split(','))
    ok = (await longRun(browser, name, origin, program)) && ok;
  await browser.close();
}
server.close();
process.exit(ok ? 0 : 1);

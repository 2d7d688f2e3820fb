// Lessons by link in real browsers (Debian's Chromium and Firefox ESR): each kind of link shows
// the picture the desktop program's --png writes for the same options, a Share link reopens the
// picture it came from, a dropped pattern file restarts lifegame, Save picture keeps the canvas's
// colours, and a bad link shows its one-line message instead of the canvas.
//   SITE=<built site> DESKTOP_BIN=<desktop build>/bin node --test lesson_link.test.mjs
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import puppeteer from 'puppeteer-core';

import {serve} from '../serve.mjs';
import {pageHash} from './pictures.mjs';

const kBrowsers = {
  chromium: {executablePath: process.env.CHROMIUM ?? '/usr/lib/chromium/chromium-headless-shell',
             headless: 'shell', args: ['--no-sandbox']},
  firefox: {browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true},
};

let server, origin, scratch;
before(async () => {
  server = await serve(process.env.SITE);
  origin = `http://127.0.0.1:${server.address().port}/index.html`;
  scratch = mkdtempSync(join(tmpdir(), 'lesson-link-'));
});
after(() => {
  server.close();
  rmSync(scratch, {recursive: true, force: true});
});

// The desktop program's first --png picture for the arguments, as base64; funcplot's first slide.
const desktopPictures = new Map();
function desktopPicture(program, args) {
  const key = JSON.stringify([program, args]);
  if (!desktopPictures.has(key)) {
    const png = join(scratch, `${desktopPictures.size}-%d.png`);
    execFileSync(join(process.env.DESKTOP_BIN, program), ['--png', png, ...args]);
    const written = program === 'funcplot' ? png.replace('%d', '1') : png;
    desktopPictures.set(key, readFileSync(written).toString('base64'));
  }
  return desktopPictures.get(key);
}

// Opens the link in the tab and waits until the program has drawn a few frames and the canvas
// shows one of them, or until the page shows a message instead.
async function openLink(page, query) {
  await page.goto(`${origin}${query}`);
  await page.waitForFunction(() => window.tgStats && (tgStats.firstPicture !== null ||
                                                      document.getElementById('link-message')));
  if (await page.$('#link-message')) return;
  if (query.startsWith('?funcplot')) return new Promise(done => setTimeout(done, 50));
  await settle(page);
}
// funcplot draws a slide and waits for a key, so only its paint is waited for.
async function nextSlide(page, key) {
  const paints = await page.evaluate(() => tgStats.paints);
  await page.keyboard.press(key);
  await page.waitForFunction(p => tgStats.paints > p, {}, paints);
  await new Promise(done => setTimeout(done, 50));
}
// Until the program waits for input with its picture on the canvas, or a few frames and a paint.
async function settle(page) {
  const target = (await page.evaluate(() => tgStats.frames())) + 3;
  await page.waitForFunction(t => tgStats.settled() || tgStats.frames() >= t || !tgStats.running,
                             {}, target);
  const paints = await page.evaluate(() => tgStats.paints);
  await page.waitForFunction(p => tgStats.settled() || tgStats.paints > p || !tgStats.running, {},
                             paints);
  await new Promise(done => setTimeout(done, 50));  // funcplot waits for a key: its paint
}
async function shareLink(page) {
  await page.click('#lesson-tools button:first-child');
  return page.$eval('#share-link', field => field.value);
}
async function surfacePoint(page, x, y) {
  const box = await page.$eval('#screen', c => {
    const r = c.getBoundingClientRect();
    return [r.left, r.top, r.width / 800];
  });
  return [Math.round(box[0] + (x + 0.5) * box[2]), Math.round(box[1] + (y + 0.5) * box[2])];
}

const kChosen = (process.env.TG_BROWSERS ?? 'chromium,firefox').split(',');
for (const [name, launch] of Object.entries(kBrowsers).filter(([n]) => kChosen.includes(n))) {
  describe(name, {timeout: 300_000}, () => {
    let browser, page, problems;
    before(async () => {
      browser = await puppeteer.launch(launch);
      page = await browser.newPage();
      problems = [];
      page.on('console', m => {
        if (['error', 'warn', 'warning'].includes(m.type())) problems.push(`${m.type()}: ${m.text()}`);
      });
      page.on('pageerror', e => problems.push(`page error: ${e.message}`));
      await page.setViewport({width: 900, height: 800});
    });
    after(async () => {
      await browser?.close();
      assert.deepEqual(problems, [], 'nothing in the console');
    });

    test('each kind of link shows the desktop --png picture of the same options', async () => {
      const cases = [
        ['?lifegame&pattern=gosper-glider-gun&generations=60', 'lifegame',
         ['--pattern', 'gosper-glider-gun', '--generations', '60']],
        ['?lifegame&rle=bo$2bo$3o!&at=10,5', 'lifegame', ['--rle', 'bo$2bo$3o!', '--at', '10,5']],
        ['?lifegame&rle=bo%242bo%24%0A3o%21&at=10%2C5', 'lifegame',
         ['--rle', 'bo$2bo$3o!', '--at', '10,5']],
        ['?trigstudy&angle=60', 'trigstudy', ['--angle', '60']],
        ['?trigstudy&pointer-x=123', 'trigstudy', ['--pointer-x', '123']],
        ['?funcplot&f=sin(x)/x&f=tan(x)&x=-2*pi:2*pi&y=-3:3', 'funcplot',
         ['sin(x)/x', 'tan(x)', '--x', '-2*pi:2*pi', '--y', '-3:3']],
        ['?funcplot&f=-x%5E2+%2B+1&x=-2%3A2', 'funcplot', ['--x', '-2:2', '--', '-x^2 + 1']],
      ];
      for (const [query, program, args] of cases) {
        await openLink(page, query);
        assert.equal(await page.$('#link-message'), null, query);
        assert.equal(await pageHash(page), await pageHash(page, desktopPicture(program, args)),
                     query);
      }
    });

    test('a Share link of an edited board, a moved angle and a later slide reopens the picture',
         async () => {
      await openLink(page, '?lifegame&pattern=glider');
      for (const [x, y] of [[100, 100], [116, 100], [700, 580]]) {
        await page.mouse.click(...await surfacePoint(page, x, y));
        await settle(page);
      }
      await page.keyboard.press(' ');
      await settle(page);
      const states = [[await shareLink(page), await pageHash(page)]];

      await openLink(page, '?trigstudy&angle=-30');
      await page.mouse.move(...await surfacePoint(page, 321, 200));
      await settle(page);
      states.push([await shareLink(page), await pageHash(page)]);

      await openLink(page, '?funcplot');
      for (const key of ['a', 'b']) await nextSlide(page, key);
      states.push([await shareLink(page), await pageHash(page)]);
      for (const [link, hash] of states) {
        assert.ok(link.startsWith(origin), link);
        await openLink(page, link.slice(origin.length));
        assert.equal(await pageHash(page), hash, link);
      }
      assert.match(states[0][0], /^[^?]*\?lifegame&rle=[0-9bo$!]+&at=\d+,\d+&generation-count=1$/);
      assert.match(states[1][0], /\?trigstudy&pointer-x=32[12]$/);
    });

    test('a dropped pattern file restarts lifegame; one that cannot be used says why',
         async () => {
      const drop = (fileName, text) => page.$eval('#screen', (canvas, fileName, text) => {
        const files = new DataTransfer();
        files.items.add(new File([text], fileName));
        canvas.dispatchEvent(new DragEvent('drop', {dataTransfer: files, bubbles: true,
                                                    cancelable: true}));
      }, fileName, text);
      await openLink(page, '?lifegame');
      const before = await pageHash(page);
      await drop('wide.rle', 'x = 60, y = 1\n60o!\n');
      await page.waitForFunction(() => document.getElementById('file-message').textContent !== '');
      assert.equal(await page.$eval('#file-message', p => p.textContent),
                   'lifegame: wide.rle: line 1: the pattern is 60 by 1 cells; the board holds ' +
                   'at most 50 by 50');
      await settle(page);
      assert.equal(await pageHash(page), before, 'the game goes on as it was');

      const text = '#C mine\nx = 4, y = 2\n2o$b3o!\n';
      const file = join(scratch, 'mine.rle');
      writeFileSync(file, text);
      await drop('mine.rle', text);
      await page.waitForFunction(() => tgStats.running && tgLink.state().live.length === 5);
      await settle(page);
      assert.equal(await pageHash(page), await pageHash(page, desktopPicture('lifegame', [file])));
    });

    test('Save picture keeps the canvas\'s colours', async () => {
      await openLink(page, '?trigstudy&pointer-x=400');
      const saved = await page.evaluate(async () => {
        const bytes = new Uint8Array(await (await tgLink.picture()).arrayBuffer());
        let text = '';
        for (const b of bytes) text += String.fromCharCode(b);
        return btoa(text);
      });
      assert.equal(await pageHash(page, saved), await pageHash(page));
    });

    test('a bad link shows the command line\'s message instead of the canvas', async () => {
      const cases = [
        ['?lifegame&generations=x',
         'lifegame: option \'--generations\': \'x\' is not a whole number from 0 to 100000'],
        ['?lifegame&png=board.png',
         'lifegame: option \'--png\' writes a file: in a page, use the Save picture button'],
        ['?paint', 'the address names no program of this site: \'paint\' (start it with ' +
                   '?lifegame, ?trigstudy or ?funcplot)'],
        ['?trigstudy&angle=1&pointer-x=2', 'trigstudy: choose --angle or --pointer-x, not both'],
      ];
      for (const [query, message] of cases) {
        await openLink(page, query);
        assert.equal(await page.$eval('#link-message', p => p.textContent), message);
        assert.equal(await page.$eval('#screen', c => c.hidden), true);
        assert.equal(await page.evaluate(() => tgStats.running || tgStats.frames()), 0);
      }
    });
  });
}

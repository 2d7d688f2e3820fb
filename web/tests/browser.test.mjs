// The site in real browsers (Debian's Chromium and Firefox ESR, driven by puppeteer-core), used
// as a person would: mouse and keys through the browsers' input, the canvas read back and
// compared with the desktop build's pictures for the same input. Figures (time to the first
// picture, processor time left alone, generations with the right button held, input to picture)
// are printed and written to $TG_WEB_FIGURES, never judged.
//   SITE=<built site> FRAME_PRINTS=<desktop frame_prints> node --test browser.test.mjs
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';
import puppeteer from 'puppeteer-core';

import {serve} from '../serve.mjs';
import {desktopLifegame, desktopScenes, pictureHash} from './pictures.mjs';
import {processorSeconds} from './process_tree.mjs';

const kBrowsers = {
  chromium: {executablePath: process.env.CHROMIUM ?? '/usr/lib/chromium/chromium-headless-shell',
             headless: 'shell', args: ['--no-sandbox']},
  firefox: {browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true},
};
const kFigureSeconds = Number(process.env.TG_FIGURE_SECONDS ?? 3);
const kStarts = Number(process.env.TG_FIGURE_STARTS ?? 5);  // page loads for the first picture

const figures = {};

let server, origin, scenes;
before(async () => {
  server = await serve(process.env.SITE);
  origin = `http://127.0.0.1:${server.address().port}`;
  scenes = desktopScenes(process.env.FRAME_PRINTS);
});
after(() => {
  server.close();
  if (process.env.TG_WEB_FIGURES) writeFileSync(process.env.TG_WEB_FIGURES,
                                                JSON.stringify(figures, null, 2) + '\n');
});

// One tab with a program, and the moves of a person at it.
class Tab {
  static async open(browser, program, viewport = {width: 900, height: 760}) {
    const tab = new Tab();
    tab.page = await browser.newPage();
    tab.problems = [];
    tab.page.on('console', m => {
      if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning')
        tab.problems.push(`${m.type()}: ${m.text()}`);
    });
    tab.page.on('pageerror', e => tab.problems.push(`page error: ${e.message}`));
    await tab.page.setViewport(viewport);
    await tab.page.bringToFront();
    await tab.page.goto(`${origin}/index.html?${program}`);
    await tab.page.waitForFunction('window.tgStats && tgStats.firstPicture !== null');
    await tab.page.waitForFunction(() => document.activeElement?.id === 'screen');
    tab.box = await tab.page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    return tab;
  }
  // A point of surface pixel (x, y) in the page's coordinates, whole numbers, since puppeteer
  // rounds them for Firefox: the one nearest the pixel's middle that still lies in the pixel.
  at(x, y) {
    const pick = (start, size) => {
      const middle = Math.round(start + size / 2);
      return middle < start + size ? middle : Math.ceil(start);
    };
    return [pick(this.box.left + x * this.box.width / 800, this.box.width / 800),
            pick(this.box.top + y * this.box.height / 600, this.box.height / 600)];
  }
  frames() { return this.page.evaluate(() => tgStats.frames()); }
  // Lets the program take the input so far: until it waits for more with its picture on the
  // canvas, or, while its picture keeps changing (the right button held), for n more frames and
  // a picture after them.
  async settle(n = 4) {
    const target = (await this.frames()) + n;
    await this.page.waitForFunction(
        t => tgStats.settled() || tgStats.frames() >= t || !tgStats.running, {}, target);
    const paints = await this.page.evaluate(() => tgStats.paints);
    await this.page.waitForFunction(
        p => tgStats.settled() || tgStats.paints > p || !tgStats.running, {}, paints);
  }
  // The fingerprint of the canvas's pixels, taken in the page (only the fingerprint crosses the
  // protocol) from a one-to-one copy on a canvas made for reading back, so that the page's own
  // canvas stays as the site made it.
  canvasHash() {
    return this.page.evaluate(`(() => {
      const copy = document.createElement('canvas');
      copy.width = 800;
      copy.height = 600;
      const context = copy.getContext('2d', {willReadFrequently: true});
      context.drawImage(document.getElementById('screen'), 0, 0);
      return (${pictureHash})(context.getImageData(0, 0, 800, 600).data);
    })()`);
  }
  async move(x, y) { await this.page.mouse.move(...this.at(x, y)); }
  async close() {
    await this.page.close();
    assert.deepEqual(this.problems, [], 'nothing in the console');
  }
}

const kCell = 799 / 50;
const cell = k => Math.floor(k * kCell + kCell / 2);  // a pixel inside cell k, off its edges

const kChosen = (process.env.TG_BROWSERS ?? 'chromium,firefox').split(',');
for (const [name, launch] of Object.entries(kBrowsers).filter(([n]) => kChosen.includes(n))) {
  describe(name, {timeout: 300_000}, () => {
    let browser;
    before(async () => { browser = await puppeteer.launch(launch); });
    after(async () => { await browser?.close(); });

    test('lifegame: clicks, a drag, Shift and Ctrl clicks, space and the right button, ' +
         'as the desktop draws them', async () => {
      const tab = await Tab.open(browser, 'lifegame');
      const commands = [], seen = [];
      const check = async () => {
        await tab.settle();
        commands.push('picture');
        seen.push(await tab.canvasHash());
      };
      const mouse = tab.page.mouse, keyboard = tab.page.keyboard;
      await check();
      for (const [c, r] of [[11, 10], [12, 11], [10, 12]]) {
        await tab.move(cell(c), cell(r));
        await mouse.down();
        await tab.settle();
        await mouse.up();
        await tab.settle();
        commands.push(`move ${cell(c)} ${cell(r)} 1`, `move ${cell(c)} ${cell(r)} 0`);
      }
      await check();
      await tab.move(cell(10), cell(14));
      await mouse.down();
      commands.push(`move ${cell(10)} ${cell(14)} 1`);
      for (let c = 11; c <= 15; ++c) {
        await tab.settle(2);
        await tab.move(cell(c), cell(14));
        commands.push(`move ${cell(c)} ${cell(14)} 1`);
      }
      await tab.settle(2);
      await mouse.up();
      commands.push(`move ${cell(15)} ${cell(14)} 0`);
      await check();
      for (const [key, bit, c] of [['Shift', 8, 30], ['Control', 16, 31]]) {
        await keyboard.down(key);
        await tab.move(cell(c), cell(20));
        await mouse.down();
        await tab.settle();
        await mouse.up();
        await keyboard.up(key);
        await tab.settle();
        commands.push(`move ${cell(c)} ${cell(20)} ${1 | bit}`, `move ${cell(c)} ${cell(20)} 0`);
      }
      await check();
      for (let k = 0; k < 3; ++k) {
        await keyboard.press(' ');
        await tab.settle();
        commands.push('key 32');
      }
      await check();
      // Held, the right button steps once per frame: some number of steps, each a picture the
      // desktop also shows after as many frames.
      await tab.move(cell(40), cell(30));
      await mouse.down({button: 'right'});
      await tab.settle(3);
      await mouse.up({button: 'right'});
      await tab.settle();
      const afterRight = await tab.canvasHash();
      commands.push(`move ${cell(40)} ${cell(30)} 2`, 'pictures 4000');
      const desktop = desktopLifegame(process.env.FRAME_PRINTS, commands);
      assert.deepEqual(seen, desktop.slice(0, seen.length));
      assert.ok(desktop.slice(seen.length + 1).includes(afterRight),
                'after the right button: a picture of some number of steps');
      await tab.close();
    });

    test('lifegame: Escape ends it, the page says so and starts it again', async () => {
      const tab = await Tab.open(browser, 'lifegame');
      await tab.page.keyboard.press('Escape');
      await tab.page.waitForFunction(() => tgStats.endedStatus === 0);
      assert.equal(await tab.page.$eval('#ended', e => e.hidden), false);
      await tab.page.click('#again');
      await tab.page.waitForFunction(() => tgStats.running && tgStats.frames() > 5);
      await tab.settle();
      assert.equal(await tab.canvasHash(), scenes.get('lifegame 3'));
      await tab.close();
    });

    test('trigstudy: the picture of every pointer position tried, edges included', async () => {
      const tab = await Tab.open(browser, 'trigstudy');
      for (const x of [0, 1, 57, 199, 399, 400, 401, 613, 798, 799]) {
        await tab.move(x, 300 + x % 7);
        await tab.settle();
        assert.equal(await tab.canvasHash(), scenes.get(`trigstudy ${x}`), `pointer at x = ${x}`);
      }
      await tab.page.keyboard.press('q');
      await tab.page.waitForFunction(() => tgStats.endedStatus === 0);
      await tab.close();
    });

    test('funcplot: six slides by key, a key without a character counts twice', async () => {
      for (const [scene, firstKey] of [['funcplot', 'a'], ['funcplot-two-code', 'ArrowRight']]) {
        const tab = await Tab.open(browser, 'funcplot');
        const shown = [];
        for (let slide = 1; !(await tab.page.evaluate(() => tgStats.endedStatus !== null));
             ++slide) {
          await tab.page.waitForFunction(() => !tgStats.running || tgStats.paints > 0);
          await new Promise(r => setTimeout(r, 50));
          shown.push(await tab.canvasHash());
          const paints = await tab.page.evaluate(() => tgStats.paints);
          await tab.page.keyboard.press(slide === 1 ? firstKey : 'Enter');
          await tab.page.waitForFunction(p => tgStats.paints > p || !tgStats.running, {}, paints);
        }
        const expected = [...scenes].filter(([k]) => k.startsWith(scene + ' ')).map(([, h]) => h);
        // With the two-code key, the second slide is drawn over and replaced before any paint.
        assert.deepEqual(shown, scene === 'funcplot' ? expected : [expected[0], ...expected.slice(2)]);
        await tab.close();
      }
    });

    test('keys stay with the program: no scrolling, focus stays, no context menu', async () => {
      // A window smaller than the page, which the browser would scroll.
      const tab = await Tab.open(browser, 'lifegame', {width: 500, height: 400});
      const scrolled = () => tab.page.evaluate(() => [scrollX, scrollY]);
      const before = await scrolled();
      for (const key of [' ', 'ArrowDown', 'PageDown', 'End', 'ArrowRight', 'Tab', 'Backspace'])
        await tab.page.keyboard.press(key);
      await tab.settle();
      assert.deepEqual(await scrolled(), before);
      assert.equal(await tab.page.evaluate(() => document.activeElement.id), 'screen');
      const menuPrevented = await tab.page.evaluate(() => new Promise(done => {
        window.addEventListener('contextmenu', e => done(e.defaultPrevented), {once: true});
        document.getElementById('screen').dispatchEvent(
            new MouseEvent('contextmenu', {bubbles: true, cancelable: true, button: 2}));
      }));
      assert.equal(menuPrevented, true);
      await tab.close();
    });

    test('pointer in surface pixels at a scale of 2 device pixels and of 2 CSS pixels',
         async () => {
      for (const viewport of [{width: 1700, height: 1400}, {width: 900, height: 700,
                                                           deviceScaleFactor: 2}]) {
        const tab = await Tab.open(browser, 'trigstudy', viewport);
        for (const x of [0, 313, 799]) {
          await tab.move(x, 200);
          await tab.settle();
          assert.equal(await tab.canvasHash(), scenes.get(`trigstudy ${x}`),
                       `x = ${x} at ${JSON.stringify(viewport)}, canvas ${tab.box.width} wide`);
        }
        await tab.close();
      }
    });

    test('figures: first picture, processor time left alone, generations with the right button, ' +
         'input to picture', async () => {
      const result = figures[name] = {};
      const pause = ms => new Promise(r => setTimeout(r, ms));
      for (const program of ['lifegame', 'trigstudy', 'funcplot']) {
        const firsts = [];
        let tab;
        for (let start = 0; start < kStarts; ++start) {
          if (tab) await tab.close();
          tab = await Tab.open(browser, program);
          firsts.push(await tab.page.evaluate(() => tgStats.firstPicture));
        }
        firsts.sort((a, b) => a - b);
        const entry = result[program] = {
          firstPictureMs: Math.round(firsts[firsts.length >> 1]),
          firstPicturesMs: firsts.map(Math.round),
        };
        // Left alone: the pointer away from the canvas, nothing pressed.
        await pause(1000);
        const taskTime = async () => (name === 'chromium' ? (await tab.page.metrics()).TaskDuration : 0);
        const before = [performance.now(), await tab.frames(), processorSeconds(browser.process().pid),
                        await taskTime()];
        await pause(kFigureSeconds * 1000);
        const after = [performance.now(), await tab.frames(), processorSeconds(browser.process().pid),
                       await taskTime()];
        const seconds = (after[0] - before[0]) / 1000;
        entry.aloneFramesPerSecond = Number(((after[1] - before[1]) / seconds).toFixed(1));
        entry.aloneBrowserPercent = Number((100 * (after[2] - before[2]) / seconds).toFixed(2));
        if (name === 'chromium')
          entry.aloneTabTaskPercent = Number((100 * (after[3] - before[3]) / seconds).toFixed(2));
        if (program === 'lifegame') {
          // Held, the right button steps one generation per frame.
          await tab.move(cell(40), cell(30));
          await tab.page.mouse.down({button: 'right'});
          const start = await tab.page.evaluate(() => [performance.now(), tgStats.frames(), tgStats.paints]);
          await pause(kFigureSeconds * 1000);
          const end = await tab.page.evaluate(() => [performance.now(), tgStats.frames(), tgStats.paints]);
          await tab.page.mouse.up({button: 'right'});
          const held = (end[0] - start[0]) / 1000;
          entry.rightButtonGenerationsPerSecond = Math.round((end[1] - start[1]) / held);
          entry.rightButtonPaintsPerSecond = Math.round((end[2] - start[2]) / held);
        }
        await tab.close();
      }
      // A click on a cell, timed from the browser's event to the paint that shows the cell.
      const tab = await Tab.open(browser, 'lifegame');
      const latencies = [];
      for (let k = 0; k < 5; ++k) {
        const [x, y] = tab.at(cell(5 + k), cell(5));
        await tab.page.evaluate((px, py) => {
          window.tgLatency = new Promise(done => {
            let pressed = null;
            document.getElementById('screen').addEventListener(
                'pointerdown', e => { pressed = performance.now(); }, {once: true});
            // The paint after which the cell's middle pixel is no longer black.
            tgStats.afterPaint = (time, bytes) => {
              const i = (px + 800 * py) * 4;
              if (pressed !== null && (bytes[i] | bytes[i + 1] | bytes[i + 2]) !== 0) {
                tgStats.afterPaint = null;
                done(performance.now() - pressed);
              }
            };
          });
        }, cell(5 + k), cell(5));
        await tab.page.mouse.move(x, y);
        await tab.page.mouse.down();
        latencies.push(await tab.page.evaluate(() => window.tgLatency));
        await tab.page.mouse.up();
        await tab.settle();
      }
      result.clickToPictureMs = latencies.map(Math.round);
      await tab.close();
      console.log(name, JSON.stringify(result));
    });
  });
}

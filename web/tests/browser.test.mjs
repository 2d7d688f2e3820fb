// The site in real browsers (Debian's Chromium and Firefox ESR, driven by puppeteer-core), used
// as a person would: mouse and keys through the browsers' input, the canvas read back and
// compared with the desktop build's pictures for the same input. Figures (time to the first
// picture, processor time left alone, generations with the right button held, input to picture)
// are printed and written to $TG_WEB_FIGURES, never judged.
//   SITE=<built site> FRAME_PRINTS=<desktop frame_prints> node --test browser.test.mjs
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {after, before, describe, test} from 'node:test';
import puppeteer from 'puppeteer-core';

import {serve} from '../serve.mjs';
import {gifFrames} from './gif.mjs';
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
  // program: a program's name with the page's options (trigstudy&embed), or a whole address.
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
    await tab.page.goto(program.includes(':') ? program : `${origin}/index.html?${program}`);
    await tab.page.waitForFunction('window.tgStats && tgStats.firstPicture !== null');
    await tab.page.waitForFunction(() => document.activeElement?.id === 'screen');
    await tab.measure();
    return tab;
  }
  // Where the canvas is now.
  async measure() {
    this.box = await this.page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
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
  // A click on the page's control whose text starts with label, as a person's.
  press(label) { return this.page.click(`#controls button::-p-text(${label})`); }
  focused() { return this.page.evaluate(() => document.activeElement.id); }
  async ended() { await this.page.waitForFunction(() => tgStats.endedStatus === 0); }
  async close() {
    await this.page.close();
    assert.deepEqual(this.problems, [], 'nothing in the console');
  }
}

// The pointer x that trigstudy --angle picks for the degrees, and the degrees it prints for it.
function pointerForAngle(degrees) {
  const trigstudy = join(dirname(process.env.FRAME_PRINTS), 'trigstudy');
  const said = execFileSync(trigstudy, ['--png', '/dev/null', '--angle', String(degrees)],
                            {encoding: 'utf8'});
  const [, x, shown] = said.match(/--pointer-x (\d+) gives (-?[\d.]+) degrees/);
  return {x: Number(x), shown};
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

    test('Record: a GIF of the pictures the canvas showed, in order, while the program ran',
         async () => {
      // Records while `act` works the program, which returns the canvas's pictures it saw.
      const record = async (tab, act) => {
        // Each encoding timed; Emscripten binds an export on its first call by assigning it.
        await tab.page.evaluate(() => {
          const module = tgSite.module();
          let encode = module._tg_record_frame;
          window.tgEncodeMs = [];
          const timed = ms => {
            const start = performance.now();
            const count = encode(ms);
            tgEncodeMs.push(performance.now() - start);
            return count;
          };
          Object.defineProperty(module, '_tg_record_frame',
                                {get: () => timed, set: bound => { encode = bound; }});
        });
        await tab.page.click('#record');
        assert.equal(await tab.page.evaluate(() => document.activeElement.id), 'screen');
        const seen = [await tab.canvasHash(), ...await act()];
        await new Promise(r => setTimeout(r, 50));
        await tab.page.click('#record');
        const {bytes, download} = await tab.page.evaluate(async () => {
          const offer = document.getElementById('recording');
          const gif = await (await fetch(offer.href)).arrayBuffer();
          return {bytes: Array.from(new Uint8Array(gif)), download: offer.download};
        });
        assert.equal(download, `${tab.program}.gif`);
        const frames = gifFrames(Uint8Array.from(bytes));
        assert.deepEqual(frames.map(f => pictureHash(f.picture)),
                         seen.filter((hash, k) => k === 0 || hash !== seen[k - 1]));
        assert.ok(frames.every(f => f.delay >= 2), 'no frame under 20 ms');
        // The first picture is encoded whole, the later ones as their changes, most of them none.
        const [first, ...later] = await tab.page.evaluate(() => tgEncodeMs);
        later.sort((a, b) => a - b);
        return {bytes: bytes.length, frames: frames.length, encodeFirstMs: Number(first.toFixed(1)),
                encodeLaterMedianMs: Number(later[later.length >> 1].toFixed(1)),
                encodeLaterMostMs: Number(later.at(-1).toFixed(1)), encodeCalls: later.length + 1};
      };
      const life = await Tab.open(browser, 'lifegame');
      life.program = 'lifegame';
      const lifeFigures = await record(life, async () => {
        const seen = [];
        for (let k = 0; k < 4; ++k) {
          await life.page.keyboard.press(' ');
          await life.settle();
          seen.push(await life.canvasHash());
        }
        return seen;
      });
      await life.close();
      const trig = await Tab.open(browser, 'trigstudy');
      trig.program = 'trigstudy';
      const trigFigures = await record(trig, async () => {
        const seen = [];
        for (const x of [100, 250, 400, 550, 700]) {
          await trig.move(x, 300);
          await trig.settle();
          seen.push(await trig.canvasHash());
        }
        return seen;
      });
      await trig.close();
      (figures[name] ??= {}).record = {lifegame: lifeFigures, trigstudy: trigFigures};
    });

    test('keys stay with the program but Tab: no scrolling, focus stays, no context menu',
         async () => {
      // A window smaller than the page, which the browser would scroll.
      const tab = await Tab.open(browser, 'lifegame', {width: 500, height: 400});
      const scrolled = () => tab.page.evaluate(() => [scrollX, scrollY]);
      const before = await scrolled();
      for (const key of [' ', 'ArrowDown', 'PageDown', 'End', 'ArrowRight', 'Backspace'])
        await tab.page.keyboard.press(key);
      await tab.settle();
      assert.deepEqual(await scrolled(), before);
      assert.equal(await tab.page.evaluate(() => document.activeElement.id), 'screen');
      // Tab and Shift+Tab move the focus on and back: the canvas is no trap.
      await tab.page.keyboard.press('Tab');
      assert.equal(await tab.page.evaluate(() => document.activeElement.textContent), 'Step');
      await tab.page.keyboard.down('Shift');
      await tab.page.keyboard.press('Tab');
      await tab.page.keyboard.up('Shift');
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

    test('touch: taps and a drag draw as the same clicks and drag with the mouse', async () => {
      const tab = await Tab.open(browser, 'lifegame');
      const touch = tab.page.touchscreen;
      const commands = [];
      for (const [c, r] of [[11, 10], [12, 11], [10, 12]]) {
        await touch.tap(...tab.at(cell(c), cell(r)));
        await tab.settle();
        commands.push(`move ${cell(c)} ${cell(r)} 1`, `move ${cell(c)} ${cell(r)} 0`);
      }
      await touch.touchStart(...tab.at(cell(10), cell(14)));
      commands.push(`move ${cell(10)} ${cell(14)} 1`);
      for (let c = 11; c <= 15; ++c) {
        await tab.settle(2);
        await touch.touchMove(...tab.at(cell(c), cell(14)));
        commands.push(`move ${cell(c)} ${cell(14)} 1`);
      }
      await tab.settle(2);
      await touch.touchEnd();
      await tab.settle();
      commands.push(`move ${cell(15)} ${cell(14)} 0`, 'picture');
      assert.equal(await tab.canvasHash(),
                   desktopLifegame(process.env.FRAME_PRINTS, commands).at(-1));
      await tab.close();

      const trig = await Tab.open(browser, 'trigstudy');
      await trig.page.touchscreen.touchStart(...trig.at(100, 300));
      for (const x of [250, 613]) {
        await trig.page.touchscreen.touchMove(...trig.at(x, 320));
        // The browser may hand the page the moved finger after the protocol's call has returned,
        // while the program still idles on the last picture: settle again until it has the move.
        let hash;
        for (let tries = 0; tries < 20; ++tries) {
          await trig.settle();
          hash = await trig.canvasHash();
          if (hash === scenes.get(`trigstudy ${x}`)) break;
          await new Promise(r => setTimeout(r, 50));
        }
        assert.equal(hash, scenes.get(`trigstudy ${x}`), `finger at x = ${x}`);
      }
      await trig.page.touchscreen.touchEnd();
      await trig.close();
    });

    test('lifegame: the cell cursor, Step, Run and End give a click\'s, a key\'s and a button\'s ' +
         'pictures', async () => {
      const tab = await Tab.open(browser, 'lifegame');
      const seen = [];
      const keyboard = tab.page.keyboard;
      // Reached with Tab after Step and Run; the arrows move it to column 3, row 2.
      for (let k = 0; k < 3; ++k) await keyboard.press('Tab');
      assert.equal(await tab.focused(), 'cell-cursor');
      for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown'])
        await keyboard.press(key);
      assert.equal(await tab.page.$eval('#cell-cursor', e => e.textContent),
                   'Cell cursor: column 3, row 2');
      // The highlight lies around that cell and no other.
      const around = await tab.page.$eval('#cell-highlight', e => {
        const r = e.getBoundingClientRect();
        return e.hidden ? null : {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
      });
      const [x, y] = tab.at(cell(3), cell(2));
      assert.ok(around && around.left < x && x < around.right && around.top < y &&
                y < around.bottom && around.right - around.left < 2 * kCell, 'the highlight');
      await keyboard.press('Enter');
      await tab.settle();
      seen.push(await tab.canvasHash());
      await tab.press('Step');
      await tab.settle();
      seen.push(await tab.canvasHash());
      // Run: some number of steps, at most one per frame the program took while it was on.
      const framesBefore = await tab.frames();
      await tab.press('Run');
      assert.equal(await tab.page.$eval('#controls [aria-pressed]', e => e.ariaPressed), 'true');
      await tab.settle(3);
      await tab.press('Run');
      const runFrames = (await tab.frames()) - framesBefore;
      await tab.settle();
      const afterRun = await tab.canvasHash();
      const desktop = desktopLifegame(process.env.FRAME_PRINTS, [
        `move ${cell(3)} ${cell(2)} 1`, `move ${cell(3)} ${cell(2)} 0`, 'picture', 'key 32',
        'picture', `move ${cell(3)} ${cell(2)} 2`, `pictures ${runFrames + 2}`]);
      assert.deepEqual(seen, desktop.slice(0, 2));
      assert.ok(desktop.slice(3).includes(afterRun), 'after Run: a picture of some number of steps');
      await tab.press('End');
      await tab.ended();
      await tab.close();
    });

    test('trigstudy: the angle slider gives --angle\'s pointer, full screen keeps the pointer, ' +
         'End ends', async () => {
      const tab = await Tab.open(browser, 'trigstudy');
      const keyboard = tab.page.keyboard;
      await keyboard.press('Tab');
      assert.equal(await tab.focused(), 'angle');
      const withShift = async key => {
        await keyboard.down('Shift');
        await keyboard.press(key);
        await keyboard.up('Shift');
      };
      const steps = [
        [['End'], 180], [['Home'], -180], [Array(8).fill('PageUp'), 60],
        [[() => withShift('ArrowLeft')], 59.5], [['ArrowLeft'], 54.5], [['ArrowUp'], 59.5]];
      for (const [keys, degrees] of steps) {
        for (const key of keys) await (typeof key === 'string' ? keyboard.press(key) : key());
        await tab.settle();
        assert.equal(Number(await tab.page.$eval('#angle', e => e.ariaValueNow)), degrees);
        assert.equal(await tab.canvasHash(), scenes.get(`trigstudy ${pointerForAngle(degrees).x}`),
                     `the slider at ${degrees} degrees`);
      }
      // Full screen: the largest whole factor that fits, the pointer mapped through it.
      await tab.press('Full screen');
      await tab.page.waitForFunction(() => document.fullscreenElement?.id === 'frame');
      await tab.page.waitForFunction(() => {
        const width = document.getElementById('screen').getBoundingClientRect().width;
        const factor = width * devicePixelRatio / 800;
        return factor === Math.floor(Math.min(innerWidth * devicePixelRatio / 800,
                                              innerHeight * devicePixelRatio / 600)) ||
               (factor < 1 && width <= innerWidth);
      });
      await tab.measure();
      await tab.move(313, 100);
      await tab.settle();
      assert.equal(await tab.canvasHash(), scenes.get('trigstudy 313'), 'in full screen');
      await tab.page.evaluate(() => document.exitFullscreen());
      await tab.page.waitForFunction(() => document.fullscreenElement === null);
      await tab.press('End');
      await tab.ended();
      await tab.close();
    });

    test('funcplot: Next graph gives the next slide, End ends it', async () => {
      const tab = await Tab.open(browser, 'funcplot');
      const slides = [...scenes].filter(([k]) => k.startsWith('funcplot ')).map(([, h]) => h);
      const paints = await tab.page.evaluate(() => tgStats.paints);
      await tab.press('Next graph');
      await tab.page.waitForFunction(p => tgStats.paints > p, {}, paints);
      assert.equal(await tab.canvasHash(), slides[1]);
      await tab.press('End');
      await tab.ended();
      await tab.close();
    });

    test('the live region reads out a step, an angle and a slide, a graph', async () => {
      const tab = await Tab.open(browser, 'lifegame');
      const says = text => tab.page.waitForFunction(
          t => document.getElementById('status').textContent === t, {timeout: 5000}, text);
      for (const c of [20, 21, 22]) {
        await tab.move(cell(c), cell(5));
        await tab.page.mouse.down();
        await tab.settle();
        await tab.page.mouse.up();
        await tab.settle();
      }
      await tab.press('Step');
      await says('Generation 1, 3 live cells');
      await tab.close();

      const trig = await Tab.open(browser, 'trigstudy');
      const region = () => trig.page.$eval('#status', e => e.textContent);
      for (const [act, degrees] of [[() => trig.move(pointerForAngle(60).x, 300), 60],
                                    [() => trig.page.keyboard.press('Tab')
                                        .then(() => trig.page.keyboard.press('End')), 180]]) {
        await act();
        const {shown} = pointerForAngle(degrees);
        await trig.page.waitForFunction(
            d => document.getElementById('status').textContent.includes(`${d} degrees`),
            {timeout: 5000}, shown);
        assert.match(await region(), /radians/);
        assert.match(await region(), /cosine -?\d\.\d\d/);
        assert.match(await region(), /sine -?\d\.\d\d/);
      }
      await trig.close();

      const plot = await Tab.open(browser, 'funcplot');
      await plot.press('Next graph');
      await plot.page.waitForFunction(
          () => document.getElementById('status').textContent.startsWith('Graph 2 of 6'),
          {timeout: 5000});
      await plot.close();
    });

    test('axe-core finds nothing on each program\'s page, also in a course\'s frame', async () => {
      const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
      for (const address of ['lifegame', 'trigstudy', 'funcplot', 'lifegame&embed',
                             'trigstudy&embed', 'funcplot&embed']) {
        const tab = await Tab.open(browser, address);
        await tab.page.evaluate(axe);
        const found = await tab.page.evaluate(async () => (await window.axe.run(document))
            .violations.map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`));
        assert.deepEqual(found, [], `?${address}`);
        await tab.close();
      }
    });

    test('offline: after one visit the page reloads without the network and runs', async () => {
      // A server of its own, which the test cuts off.
      const own = await serve(process.env.SITE);
      const address = `http://127.0.0.1:${own.address().port}/index.html?trigstudy`;
      const first = await Tab.open(browser, address);
      await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                       {timeout: 30_000});
      own.closeAllConnections();
      await new Promise(done => own.close(done));
      await first.page.setOfflineMode(true).catch(() => {});  // where the protocol has it
      await first.page.reload();
      await first.page.waitForFunction('window.tgStats && tgStats.firstPicture !== null');
      await first.measure();
      await first.move(313, 300);
      await first.settle();
      assert.equal(await first.canvasHash(), scenes.get('trigstudy 313'), 'offline');
      await first.close();
    });

    test('the one-file page opens from file:// and draws as the served page', async () => {
      const tab = await Tab.open(browser, `${pathToFileURL(process.env.SINGLE_PAGE).href}?trigstudy`);
      for (const x of [0, 313]) {
        await tab.move(x, 300);
        await tab.settle();
        assert.equal(await tab.canvasHash(), scenes.get(`trigstudy ${x}`), `x = ${x}`);
      }
      await tab.close();
    });

    test('figures: first picture, processor time left alone, generations with the right button, ' +
         'input to picture', async () => {
      const result = figures[name] = {...figures[name]};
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
      // The browser's own share with an empty tab, beside the programs' left alone.
      const blank = await browser.newPage();
      await blank.goto('about:blank');
      await pause(1000);
      const idleBefore = [performance.now(), processorSeconds(browser.process().pid)];
      await pause(kFigureSeconds * 1000);
      result.emptyTabBrowserPercent = Number((100 * (processorSeconds(browser.process().pid) -
          idleBefore[1]) / ((performance.now() - idleBefore[0]) / 1000)).toFixed(2));
      await blank.close();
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

// The README's pictures of the site, from Chromium:
//   node web/tests/screenshot.mjs <built site> <output.png>          trigstudy, the pointer at x = 300
//   node web/tests/screenshot.mjs <built site> <output.png> tablet   lifegame at a tablet's size
//     (820 x 1180, touch), a few cells switched and the cell cursor in use
//   node web/tests/screenshot.mjs <built site> <output.png> QUERY    the page of a link as it opens
import puppeteer from 'puppeteer-core';

import {serve} from '../serve.mjs';

const [site, output, kind = 'trigstudy'] = process.argv.slice(2);
const tablet = kind === 'tablet';
const server = await serve(site);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/lib/chromium/chromium-headless-shell',
  headless: 'shell', args: ['--no-sandbox']});
const page = await browser.newPage();
await page.setViewport(tablet ? {width: 820, height: 1180, hasTouch: true, isMobile: true}
                              : {width: 900, height: 800});
const query = tablet ? 'lifegame' : kind;
await page.goto(`http://127.0.0.1:${server.address().port}/index.html?${query}`);
await page.waitForFunction(() => window.tgStats?.firstPicture !== null);
const box = await page.evaluate(() => {
  const r = document.getElementById('screen').getBoundingClientRect();
  return [r.left, r.top, r.width / 800];
});
// Until the program waits for input with its picture on the canvas.
const settle = async () => {
  await page.waitForFunction(() => tgStats.settled());
  await new Promise(done => setTimeout(done, 100));
};
if (tablet) {
  // A glider, tapped in, and the cell cursor beside it.
  for (const [c, r] of [[11, 9], [12, 10], [10, 11], [11, 11], [12, 11]]) {
    await page.touchscreen.tap(box[0] + (c + 0.5) * 15.98 * box[2], box[1] + (r + 0.5) * 15.98 * box[2]);
    await settle();
  }
  await page.focus('#cell-cursor');
  for (const key of Array(14).fill('ArrowRight').concat(Array(10).fill('ArrowDown')))
    await page.keyboard.press(key);
} else if (query === 'trigstudy') {
  await page.mouse.move(box[0] + 300, box[1] + 250);
}
await settle();
await page.screenshot({path: output});
await browser.close();
server.close();

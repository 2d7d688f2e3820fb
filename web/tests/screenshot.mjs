// The README's pictures of the site in Chromium: trigstudy with the pointer at x = 300, or the
// page of a link (its query) as it opens.
//   node web/tests/screenshot.mjs <built site> <output.png> [query]
import puppeteer from 'puppeteer-core';

import {serve} from '../serve.mjs';

const [site, output, query = 'trigstudy'] = process.argv.slice(2);
const server = await serve(site);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/lib/chromium/chromium-headless-shell',
  headless: 'shell', args: ['--no-sandbox']});
const page = await browser.newPage();
await page.setViewport({width: 900, height: 800});
await page.goto(`http://127.0.0.1:${server.address().port}/index.html?${query}`);
await page.waitForFunction(() => window.tgStats?.firstPicture !== null);
const box = await page.evaluate(() => {
  const r = document.getElementById('screen').getBoundingClientRect();
  return [r.left, r.top];
});
if (query === 'trigstudy') await page.mouse.move(box[0] + 300, box[1] + 250);
const frames = await page.evaluate(() => tgStats.frames());
await page.waitForFunction(f => tgStats.frames() > f + 4, {}, frames);
await new Promise(done => setTimeout(done, 100));
await page.screenshot({path: output});
await browser.close();
server.close();

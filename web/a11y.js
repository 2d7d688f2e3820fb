'use strict';
// What a screen reader is given: the canvas's name and a description of what the program shows,
// and a polite live region that reads out what changed, at most once a second and only when it
// changed. Its words come from the program itself (the module's tg_status_text, a sentence of
// what it shows now); a module without it leaves the region empty rather than guess.
(() => {
  const page = window.tgPage;
  const kScreens = {
    lifegame: {
      label: 'Game of Life board',
      description: 'A board of 50 by 50 cells drawn as red squares, of which rows 0 to 36 show ' +
                   'whole; live cells are filled cyan. The top-left corner counts the ' +
                   'generations (<span lang="ro">GENERATIE</span>).',
    },
    trigstudy: {
      label: 'Unit circle and angle',
      description: 'The unit circle on a grid with the cosine curve (pink) and the sine curve ' +
                   '(cyan) over one full turn. The pointer\'s horizontal position is the angle, ' +
                   'drawn as a yellow radius with its cosine and sine, and its value in radians ' +
                   'and degrees with its cosine and sine.',
    },
    funcplot: {
      label: 'Function graph',
      description: 'Six function graphs, one at a time, each in its own rectangle and scale: a ' +
                   'log wave, a product wave, a cubic, the sine, a root wave and the exponential.',
    },
  };
  const screen = kScreens[page.name];
  const canvas = page.canvas;
  // The canvas takes its keys while focused: to a screen reader, an application.
  canvas.setAttribute('role', 'application');
  canvas.setAttribute('aria-label', screen.label);
  canvas.setAttribute('aria-describedby', 'screen-description');
  document.getElementById('screen-description').innerHTML = screen.description;

  const region = document.getElementById('status');
  const decoder = new TextDecoder();
  function statusText() {
    const module = page.module();
    if (!module || typeof module._tg_status_text !== 'function') return '';
    const start = module._tg_status_text();
    const bytes = module.HEAPU8;
    let end = start;
    while (bytes[end] !== 0) ++end;
    return decoder.decode(bytes.subarray(start, end));
  }

  const kQuietMilliseconds = 1000;
  let lastSaid = -Infinity;
  let pending = null;
  function say() {
    pending = null;
    const text = statusText();
    if (text === region.textContent) return;
    region.textContent = text;
    lastSaid = performance.now();
  }
  // The tab's title becomes the program's caption, which is Romanian.
  const title = document.querySelector('title');
  page.events.addEventListener('paint', () => {
    if (!title.lang && title.textContent === document.getElementById('caption').textContent)
      title.lang = 'ro';
    if (pending === null)
      pending = setTimeout(say, Math.max(0, lastSaid + kQuietMilliseconds - performance.now()));
  });
  page.events.addEventListener('end', () => {
    clearTimeout(pending);
    pending = null;
    region.textContent = 'The program has ended.';
  });
})();

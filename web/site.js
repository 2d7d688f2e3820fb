'use strict';
// The page around the canvas window: starts the chosen program in the WebAssembly module, shows
// its pictures at the display's refresh, and hands it keys and the pointer in surface pixels.

const kPrograms = {
  lifegame: {
    number: 0,
    help: 'Left button: switch the cell under the pointer on or off; hold it and drag to switch ' +
          'each cell you pass. Space: one generation. Right button held: one generation per ' +
          'frame. Escape: end.',
  },
  trigstudy: {
    number: 1,
    help: 'Move the mouse left and right: the pointer\'s horizontal position is the angle, from ' +
          '\u2212\u03c0 at the left edge to \u03c0 at the right. Any key ends the program.',
  },
  funcplot: {
    number: 2,
    help: 'Any key shows the next graph; a key without a character (arrows, function keys) ' +
          'counts twice. The key after the sixth graph ends the program.',
  },
};
const kWidth = 800, kHeight = 600;
const kOverdue = 20;  // milliseconds without a picture, beyond one refresh at 60 Hz

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', {alpha: false});
// The address's first part (lesson_link.js reads the rest as the command line; &embed is the
// page's own, read by controls.js).
const name = tgLink.program();

// Figures for the tests and the README, read by the browser tests.
const stats = window.tgStats = {
  firstPicture: null, moduleReady: null, paints: 0, running: false, endedStatus: null,
  glyphsArrived: null,
  frames: () => (module ? module._tg_frames() : 0),  // the program's frames since it started
  wasmBytes: () => (module ? module.HEAPU8.buffer.byteLength : 0),
  afterPaint: null,  // a test's hook, called with the time of each paint that changed the canvas
  // The program waits for input with its latest picture on the canvas.
  settled: () => waitingForInput && !paintRequested,
};

let module = null;
const paintHooks = [];
let paintRequested = false;
let resumeTurn = null;
let resumeOnKey = null;
let resumeOnInput = null;
let resumeAfterPaint = null;
let waitingForInput = false;
let lastPaint = 0;

// What the page's own controls (controls.js, a11y.js) use: the program, its input, and events
// 'start', 'end', 'paint', 'waiting' (for a key) and 'glyphs' (the whole table has arrived).
const page = window.tgPage = {
  name, canvas, stats,
  events: new EventTarget(),
  module: () => module,
  key: sendKey,
  pointerAt,
  holdButtons,
  fit: () => fit(),
  // The room the canvas may fill in CSS pixels; shrink: below one device pixel per surface pixel
  // when even that does not fit.
  room: () => ({width: document.documentElement.clientWidth - 16, height: Infinity, shrink: false}),
};
const announce = type => page.events.dispatchEvent(new Event(type));

// Pictures: at most one per animation frame, and only when the shown page changed.
function requestPaint() {
  if (paintRequested) return;
  paintRequested = true;
  requestAnimationFrame(paint);
}

function paint(time) {
  paintRequested = false;
  lastPaint = performance.now();
  const pixels = module._tg_picture();
  if (pixels !== 0) {
    const bytes = new Uint8ClampedArray(module.HEAPU8.buffer, pixels, kWidth * kHeight * 4);
    context.putImageData(new ImageData(bytes, kWidth, kHeight), 0, 0);
    if (stats.firstPicture === null) {
      stats.firstPicture = performance.now();
      setTimeout(fetchGlyphs, 0);
    }
    ++stats.paints;
    if (stats.afterPaint) stats.afterPaint(time, bytes);
    announce('paint');
  }
  for (const hook of paintHooks) hook(time, pixels !== 0);
  const resume = resumeAfterPaint;
  resumeAfterPaint = null;
  if (resume) resume();
}

// What the page's other scripts (record.js) build on.
window.tgSite = {
  program: name, canvas, module: () => module,
  onPaint: hook => paintHooks.push(hook),  // hook(time, whether the canvas got a new picture)
  repaint: requestPaint,
};

// The program's turns: it gives the browser one between slices of work and while it waits for a
// key. A message comes back sooner than a timer, which browsers hold back by 4 ms once nested.
const turns = new MessageChannel();
turns.port1.onmessage = () => {
  const resume = resumeTurn;
  resumeTurn = null;
  if (resume) resume();
};

const tgWindow = {
  opened(caption) {
    document.getElementById('caption').textContent = caption;
    document.title = caption;
  },
  closed() { requestPaint(); },
  giveTurn(pictureChanged) {
    if (pictureChanged) requestPaint();
    // A browser that lets the program's turns crowd out its animation frames (Firefox does) gets
    // its next frame before the program goes on, once a frame is overdue.
    if (paintRequested && performance.now() - lastPaint > kOverdue)
      return new Promise(resolve => { resumeAfterPaint = resolve; });
    return new Promise(resolve => { resumeTurn = resolve; turns.port2.postMessage(0); });
  },
  waitForKey(pictureChanged) {
    if (pictureChanged) requestPaint();
    waitingForInput = true;
    const waiting = new Promise(resolve => { resumeOnKey = resolve; });
    announce('waiting');
    return waiting;
  },
  // A frame that showed nothing new: the program goes on at the next input, or after the time.
  waitForInput(pictureChanged, milliseconds) {
    if (pictureChanged) requestPaint();
    waitingForInput = true;
    return new Promise(resolve => {
      const timer = setTimeout(inputArrived, milliseconds);
      resumeOnInput = () => { clearTimeout(timer); resolve(); };
    });
  },
  fetchGlyphsNow,
};

// Input ends the program's wait for it; a key ends its wait for a key too.
function inputArrived(key = false) {
  const resume = resumeOnInput ?? (key ? resumeOnKey : null);
  if (!resume) return;
  resumeOnInput = null;
  if (key) resumeOnKey = null;
  waitingForInput = false;
  resume();
}

// The module brings the glyphs of the ASCII characters, all the programs' own texts need; the
// whole table follows the first picture. A character outside them before then fetches it at once.
function takeGlyphs(bytes) {
  if (stats.glyphsArrived !== null) return;
  const at = module._tg_glyph_room(bytes.length);
  module.HEAPU8.set(bytes, at);
  module._tg_glyphs_arrived(at, bytes.length);
  stats.glyphsArrived = performance.now();
  announce('glyphs');
}
// The one-file page carries the table (tgModuleOptions.glyphs), as a page from a file can fetch
// nothing.
const carriedGlyphs = () => window.tgModuleOptions?.glyphs;
function fetchGlyphs() {
  if (carriedGlyphs()) return takeGlyphs(carriedGlyphs());
  fetch('glyphs.bin')
      .then(response => {
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        return response.arrayBuffer();
      })
      .then(buffer => takeGlyphs(new Uint8Array(buffer)),
            error => console.error(`the glyphs beyond ASCII did not load: ${error}`));
}
function fetchGlyphsNow() {
  if (carriedGlyphs()) return takeGlyphs(carriedGlyphs());
  const request = new XMLHttpRequest();
  request.open('GET', 'glyphs.bin', false);
  request.overrideMimeType('text/plain; charset=x-user-defined');  // the bytes as they are
  request.send();
  if (request.status !== 200) {
    console.error(`the glyphs beyond ASCII did not load: HTTP ${request.status}`);
    return;
  }
  const text = request.responseText;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xFF;
  takeGlyphs(bytes);
}

// Input. Positions go through the canvas's shown size, whatever CSS, zoom or the device pixel
// ratio made of it; positions outside the canvas while a button is held still count, as on the
// desktop, where the window captures the mouse. A finger is the left button (touch events come
// as pointer events with buttons 1); a second finger is ignored.
const shownPointer = {x: 0, y: 0, bits: 0, held: 0};  // held: buttons a page control holds down
function sendPointer() {
  if (!stats.running) return;
  module._tg_pointer(shownPointer.x, shownPointer.y, shownPointer.bits | shownPointer.held);
  inputArrived();
}
function pointer(event) {
  if (!stats.running || !event.isPrimary) return;
  const box = canvas.getBoundingClientRect();
  shownPointer.x = Math.floor((event.clientX - box.left) * kWidth / box.width);
  shownPointer.y = Math.floor((event.clientY - box.top) * kHeight / box.height);
  let bits = event.type === 'pointercancel' ? 0 : event.buttons & 7;
  if (event.shiftKey) bits |= 8;
  if (event.ctrlKey) bits |= 16;
  shownPointer.bits = bits;
  sendPointer();
}
// The program's pointer moved by a page control, its buttons as they are.
function pointerAt(x, y = shownPointer.y, bits = shownPointer.bits) {
  Object.assign(shownPointer, {x, y, bits});
  sendPointer();
}
function holdButtons(bits) {
  shownPointer.held = bits;
  sendPointer();
}
canvas.addEventListener('pointerdown', event => {
  if (!event.isPrimary) return;
  canvas.focus();
  canvas.setPointerCapture(event.pointerId);
  pointer(event);
  event.preventDefault();
});
canvas.addEventListener('pointermove', pointer);
canvas.addEventListener('pointerup', pointer);
canvas.addEventListener('pointercancel', pointer);
canvas.addEventListener('contextmenu', event => event.preventDefault());

// A key's name as NUL-terminated UTF-8 in one of the module's 64-byte fields; names longer than
// a key's ("ArrowRight", "é") never come near the end.
const encoder = new TextEncoder();
function writeName(name, at) {
  const bytes = encoder.encode(name).subarray(0, 63);
  module.HEAPU8.set(bytes, at);
  module.HEAPU8[at + bytes.length] = 0;
}

// A key for the program, from the keyboard or a page control; whether it gave the program codes.
function sendKey(key, code, ctrl = false, alt = false) {
  if (!stats.running) return false;
  const names = module._tg_key_names();
  writeName(key, names);
  writeName(code, names + 64);
  if (!module._tg_key_down(ctrl, alt)) return false;
  inputArrived(true);
  return true;
}

canvas.addEventListener('keydown', event => {
  // Tab and Shift+Tab move the focus on, as everywhere else: a keyboard user is never trapped.
  if (event.isComposing || event.key === 'Tab') return;
  // No scrolling on space and arrows, no going back on Backspace.
  if (sendKey(event.key, event.code, event.ctrlKey, event.altKey)) event.preventDefault();
});

// Whole factors of device pixels per surface pixel, so that no pixel is blurred or doubled
// unevenly; the largest that fits the room (the window's width), and at least one unless the
// room asks to shrink.
function fit() {
  const ratio = window.devicePixelRatio || 1;
  const room = page.room();
  const fits = Math.min(room.width * ratio / kWidth, room.height * ratio / kHeight);
  const scale = fits < 1 && room.shrink ? fits / ratio : Math.max(1, Math.floor(fits)) / ratio;
  canvas.style.width = `${kWidth * scale}px`;
  canvas.style.height = `${kHeight * scale}px`;
  // Shrunk, dropped rows and columns would break the picture's lines: smooth it instead.
  canvas.style.imageRendering = scale * ratio < 1 ? 'auto' : '';
}
window.addEventListener('resize', fit);
// Once the page's other scripts have added their controls: one layout instead of one each.
document.addEventListener('DOMContentLoaded', fit, {once: true});

function start() {
  if (!tgLink.open()) return;
  document.getElementById('ended').hidden = true;
  stats.running = true;
  stats.endedStatus = null;
  canvas.focus();
  requestPaint();
  announce('start');
  module.ccall('tg_run', 'number', ['number'], [kPrograms[name].number], {async: true})
      .then(status => {
        stats.running = false;
        shownPointer.held = 0;
        if (tgLink.afterEnd()) return start();
        stats.endedStatus = status;
        announce('end');
        requestPaint();
        document.getElementById('ended').hidden = false;
        document.getElementById('again').focus();
      }, error => {
        stats.running = false;
        console.error(`the program stopped: ${error}`);
      });
}

document.querySelector(`nav a[data-program="${name}"]`).setAttribute('aria-current', 'page');
document.getElementById('help').textContent = kPrograms[name].help;
document.getElementById('again').addEventListener('click', start);
// The module's code, compiling since the page's head began (index.html); the one-file page hands
// the module its code instead (tgModuleOptions.wasmBinary).
function instantiateWasm(imports, receiveInstance) {
  window.tgModuleCode
      .then(code => WebAssembly.instantiate(code, imports))
      .then(instance => receiveInstance(instance),
            error => console.error(`the programs did not load: ${error}`));
  return {};
}
const carriedCode = window.tgModuleOptions?.wasmBinary;
createTeachingPrograms({tgWindow, ...(window.tgModuleCode && !carriedCode ? {instantiateWasm} : {}),
                        ...window.tgModuleOptions}).then(instance => {
  module = instance;
  tgLink.attach(module, start);
  stats.moduleReady = performance.now();
  start();
});

'use strict';
// Lessons by link: the page's address is the program's command line (read by the module, with
// the command line's own checks and messages), a Share button gives a link to what the program
// shows now, Save picture writes the canvas as a PNG, and a pattern file opened or dropped on the
// canvas restarts lifegame with it. site.js calls attach, open and afterEnd.

window.tgLink = (() => {
  const kPrograms = ['lifegame', 'trigstudy', 'funcplot'];
  // A larger file is refused unread, as lifegame's command line refuses it (pattern_file.h).
  const kPatternFileLimit = 1 << 20;
  const first = location.search.slice(1).split('&')[0];
  const program = kPrograms.includes(first) ? first : 'lifegame';
  const canvas = document.getElementById('screen');
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  let module = null, start = null, restartPending = false, fullscreenAsked = false;

  function readText(at) {
    const heap = module.HEAPU8;
    let end = at;
    while (heap[end] !== 0) ++end;
    return decoder.decode(heap.subarray(at, end));
  }
  function writeInput(bytes) { module.HEAPU8.set(bytes, module._tg_input(bytes.length)); }
  function state() { return JSON.parse(readText(module._tg_state())); }

  // The tools under the canvas, made here so that the page's HTML stays as it is.
  const tools = document.createElement('div');
  tools.id = 'lesson-tools';
  const button = (label, action) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    b.addEventListener('click', action);
    tools.append(b);
    return b;
  };
  const shareField = document.createElement('input');
  shareField.type = 'text';
  shareField.readOnly = true;
  shareField.id = 'share-link';
  shareField.setAttribute('aria-label', 'Link to this state');
  shareField.hidden = true;
  const fileMessage = document.createElement('p');
  fileMessage.id = 'file-message';
  fileMessage.setAttribute('role', 'status');
  const filePicker = document.createElement('input');
  filePicker.type = 'file';
  filePicker.accept = '.rle,.cells,text/plain';
  filePicker.hidden = true;

  button('Share link', share);
  button('Save picture', savePicture);
  if (program === 'lifegame') {
    button('Open pattern file\u2026', () => filePicker.click());
    tools.append(filePicker);
  }
  tools.append(shareField, fileMessage);
  // After the program's own controls and Record, so that Tab reaches those first.
  document.getElementById('recorder').after(tools);

  function share() {
    if (!module) return;
    const link = `${location.href.split(/[?#]/)[0]}?${readText(module._tg_share_query())}`;
    shareField.value = link;
    shareField.hidden = false;
    shareField.focus();
    shareField.select();
    if (navigator.clipboard) navigator.clipboard.writeText(link).catch(() => {});
  }

  // The canvas holds the surface's 800 x 600 colours exactly; a PNG keeps them.
  function picture() { return new Promise(done => canvas.toBlob(done, 'image/png')); }
  async function savePicture() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await picture());
    link.download = `${program}.png`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // A pattern file goes to the module under its own name and is opened as lifegame's FILE
  // argument; the game running goes on when the file cannot be used.
  async function openPatternFile(file) {
    if (!module || program !== 'lifegame') return;
    if (file.size > kPatternFileLimit) {
      fileMessage.textContent = `lifegame: ${file.name}: ${file.size} bytes, too large for a ` +
                                'pattern of the 50 by 50 board';
      return;
    }
    const name = encoder.encode(file.name);
    const bytes = new Uint8Array(await file.arrayBuffer());
    const input = new Uint8Array(name.length + 1 + bytes.length);
    input.set(name);
    input.set(bytes, name.length + 1);
    writeInput(input);
    if (module._tg_open(1) !== 0) {
      fileMessage.textContent = readText(module._tg_message());
      return;
    }
    fileMessage.textContent = `lifegame: started from ${file.name}`;
    restartPending = true;
    if (window.tgStats.running) {
      canvas.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', code: 'Escape'}));
    } else {
      start();
    }
  }
  filePicker.addEventListener('change', () => {
    if (filePicker.files.length > 0) openPatternFile(filePicker.files[0]);
    filePicker.value = '';
  });
  canvas.addEventListener('dragover', event => event.preventDefault());
  canvas.addEventListener('drop', event => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) openPatternFile(file);
  });

  // Full screen needs a person's gesture: the first press on the canvas after &fullscreen.
  canvas.addEventListener('pointerdown', () => {
    if (!fullscreenAsked || document.fullscreenElement) return;
    fullscreenAsked = false;
    document.documentElement.requestFullscreen().catch(() => {});
  });

  // What cannot start shows where the canvas would be: the command line's message, or the text
  // of --help.
  function showInstead(text, isMessage) {
    const shown = document.createElement(isMessage ? 'p' : 'pre');
    shown.id = 'link-message';
    if (isMessage) shown.setAttribute('role', 'alert');
    shown.textContent = text;
    canvas.hidden = true;
    tools.hidden = true;
    canvas.after(shown);
  }

  return {
    program: () => program,
    attach(instance, startProgram) {
      module = instance;
      start = startProgram;
    },
    // Before each start: true when a program is ready to run (from the address, or a pattern
    // file opened since), false when the address cannot be used and its text is shown instead.
    open() {
      if (restartPending) {
        restartPending = false;
        return true;
      }
      writeInput(encoder.encode(location.search));
      const result = module._tg_open(0);
      if (result !== 0) {
        showInstead(readText(module._tg_message()), result === 2);
        return false;
      }
      fullscreenAsked = state().fullscreen;
      return true;
    },
    // After a program ends: true when it ended to make way for a pattern file.
    afterEnd: () => restartPending,
    // For the tests and the screen-reader line: what the program shows now.
    state,
    statusText: () => readText(module._tg_status_text()),
    picture,
  };
})();

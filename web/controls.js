'use strict';
// Controls beside the canvas for what a touch screen or a keyboard alone lacks: buttons that give
// the program the key or the button it would get, trigstudy's angle slider, lifegame's cell
// cursor, full screen, and the frame-filling page of a course's iframe (&embed). Every control
// gives the program input a mouse or a keyboard could also give.
(() => {
  const page = window.tgPage;
  const canvas = page.canvas;
  const frame = document.getElementById('frame');
  const controls = document.getElementById('controls');
  const embedded = location.search.slice(1).split('&').slice(1).includes('embed');
  const byDefault = page.room;

  function button(label, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = label;
    element.addEventListener('click', action);
    controls.append(element);
    return element;
  }

  // Resolves once the program has taken n more frames (or has ended, or 250 ms went by, should it
  // be waiting for input), so that it sees a press before its release.
  function framesLater(n) {
    const target = page.stats.frames() + n;
    const start = performance.now();
    return new Promise(done => {
      const check = () => {
        if (page.stats.frames() >= target || !page.stats.running ||
            performance.now() - start > 250) done();
        else setTimeout(check, 0);
      };
      check();
    });
  }

  const pressSpace = () => page.key(' ', 'Space');
  const pressEscape = () => page.key('Escape', 'Escape');

  function lifegameControls() {
    button('Step', pressSpace).title = 'One generation (the space key)';
    const run = button('Run', () => {
      const pressed = run.getAttribute('aria-pressed') !== 'true';
      run.setAttribute('aria-pressed', String(pressed));
      page.holdButtons(pressed ? 2 : 0);
    });
    run.title = 'Holds the right button down: one generation per frame, until pressed again';
    run.setAttribute('aria-pressed', 'false');
    for (const type of ['start', 'end']) {
      page.events.addEventListener(type, () => {
        run.setAttribute('aria-pressed', 'false');
        page.holdButtons(0);
      });
    }
    cellCursor();
    button('End', pressEscape).title = 'Ends the game (the Escape key)';
  }

  // A highlight over one cell, outside the program's picture, moved by the arrows; Enter (or a
  // tap) gives the program a click at the cell's middle. Rows 0 to 37 are the ones on the canvas.
  function cellCursor() {
    const kColumns = 50, kRows = 38;
    const at = {column: 0, row: 0};
    const highlight = document.createElement('div');
    highlight.id = 'cell-highlight';
    highlight.hidden = true;
    frame.append(highlight);
    const cursor = button('', () => clickCell());
    cursor.id = 'cell-cursor';
    cursor.title = 'Arrows move the cursor, Enter switches the cell';
    const pixels = index => {
      const module = page.module();
      // A copy: the module keeps one answer, which the next call replaces.
      if (!module) return null;
      return Array.from(new Int32Array(module.HEAPU8.buffer, module._tg_life_cell(index), 3));
    };
    const show = () => {
      cursor.textContent = `Cell cursor: column ${at.column}, row ${at.row}`;
      const [columns, rows] = [pixels(at.column), pixels(at.row)];
      if (!columns || document.activeElement !== cursor) {
        highlight.hidden = true;
        return;
      }
      const scale = canvas.clientWidth / 800;
      Object.assign(highlight.style, {
        left: `${canvas.offsetLeft + columns[0] * scale}px`,
        top: `${canvas.offsetTop + rows[0] * scale}px`,
        width: `${(columns[1] - columns[0] + 1) * scale}px`,
        height: `${(rows[1] - rows[0] + 1) * scale}px`,
      });
      highlight.hidden = false;
    };
    let clicking = false;
    async function clickCell() {
      if (clicking || !page.stats.running) return;
      clicking = true;
      const [x, y] = [pixels(at.column)[2], pixels(at.row)[2]];
      page.pointerAt(x, y, 1);
      await framesLater(2);
      page.pointerAt(x, y, 0);
      await framesLater(1);
      clicking = false;
    }
    const kMoves = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]};
    cursor.addEventListener('keydown', event => {
      const move = kMoves[event.key];
      if (!move) return;
      event.preventDefault();
      at.column = Math.min(kColumns - 1, Math.max(0, at.column + move[0]));
      at.row = Math.min(kRows - 1, Math.max(0, at.row + move[1]));
      show();
    });
    cursor.addEventListener('focus', show);
    cursor.addEventListener('blur', show);
    window.addEventListener('resize', show);
    document.addEventListener('fullscreenchange', show);
    show();
  }

  // An ARIA slider over -180 to 180 degrees: arrows 5 degrees a step, with Shift 0.5, Page Up and
  // Page Down 30, Home and End the ends. It puts the program's pointer at the x whose angle is
  // nearest, as trigstudy's --angle does, so the picture is that pointer position's picture.
  function angleSlider() {
    const kMin = -180, kMax = 180;
    const label = document.createElement('span');
    label.id = 'angle-label';
    label.textContent = 'Angle';
    const slider = document.createElement('div');
    Object.assign(slider, {id: 'angle', tabIndex: 0});
    slider.className = 'slider';
    const thumb = document.createElement('div');
    thumb.className = 'thumb';
    slider.append(thumb);
    const shown = document.createElement('output');
    shown.id = 'angle-value';
    shown.setAttribute('aria-hidden', 'true');  // the slider itself tells its value
    for (const [name, value] of [['role', 'slider'], ['aria-labelledby', 'angle-label'],
                                 ['aria-valuemin', kMin], ['aria-valuemax', kMax],
                                 ['aria-orientation', 'horizontal']])
      slider.setAttribute(name, value);
    controls.append(label, slider, shown);
    let value = kMin;
    const set = degrees => {
      value = Math.min(kMax, Math.max(kMin, degrees));
      const text = `${value.toString().replace('-', '\u2212')}\u00b0`;
      slider.setAttribute('aria-valuenow', value);
      slider.setAttribute('aria-valuetext', `${value} degrees`);
      shown.textContent = text;
      thumb.style.left = `${(value - kMin) / (kMax - kMin) * 100}%`;
      const module = page.module();
      if (module) page.pointerAt(module._tg_trig_pointer_x(value));
    };
    slider.addEventListener('keydown', event => {
      const step = event.shiftKey ? 0.5 : 5;
      const kKeys = {
        ArrowRight: value + step, ArrowUp: value + step, ArrowLeft: value - step,
        ArrowDown: value - step, PageUp: value + 30, PageDown: value - 30, Home: kMin, End: kMax,
      };
      if (!(event.key in kKeys)) return;
      event.preventDefault();
      set(kKeys[event.key]);
    });
    // A finger or the mouse on the track: the nearest half degree.
    const drag = event => {
      if (event.type !== 'pointerdown' && !slider.hasPointerCapture(event.pointerId)) return;
      const box = slider.getBoundingClientRect();
      const share = Math.min(1, Math.max(0, (event.clientX - box.left) / box.width));
      set(Math.round((kMin + share * (kMax - kMin)) * 2) / 2);
    };
    slider.addEventListener('pointerdown', event => {
      slider.focus();
      slider.setPointerCapture(event.pointerId);
      drag(event);
      event.preventDefault();
    });
    slider.addEventListener('pointermove', drag);
    set(kMin);
    page.events.addEventListener('start', () => set(kMin));
  }

  function endsOnAnyKey() {
    button('End', pressEscape).title = 'Ends the program (any key)';
  }

  // funcplot ends on the key after its last graph: End gives it keys until it has ended.
  function funcplotControls() {
    button('Next graph', pressSpace).title = 'The next graph (any key)';
    let ending = false;
    button('End', () => {
      ending = page.stats.running;
      pressEscape();
    }).title = 'Ends the program (a key for each graph left)';
    page.events.addEventListener('waiting', () => {
      if (ending) setTimeout(pressEscape, 0);
    });
    page.events.addEventListener('end', () => { ending = false; });
  }

  // Full screen: the canvas alone on black, at the largest factor that fits (site.js's fit).
  // The browser keeps the Escape that leaves full screen; should one reach the page, it is not
  // passed on either, so the program never gets it.
  function fullScreenButton() {
    if (!document.fullscreenEnabled) return;
    button('Full screen', () => frame.requestFullscreen().catch(error => {
      console.info(`no full screen: ${error.message}`);
    })).title = 'The canvas alone on the whole screen; Escape leaves it';
    document.addEventListener('fullscreenchange', () => {
      page.fit();
      if (!document.fullscreenElement) canvas.focus();
    });
    window.addEventListener('keydown', event => {
      if (document.fullscreenElement && event.key === 'Escape') event.stopImmediatePropagation();
    }, true);
    const help = document.getElementById('help');
    help.append(' Full screen shows the canvas alone; Escape leaves it, and the program does ' +
                'not receive that Escape.');
  }

  // In a course page's frame: the canvas and its buttons only, the canvas as large as fits.
  page.room = () => {
    if (document.fullscreenElement) return {width: innerWidth, height: innerHeight, shrink: true};
    if (!embedded) return byDefault();
    const below = controls.getBoundingClientRect().height + 16;
    return {width: document.documentElement.clientWidth, height: innerHeight - below,
            shrink: true};
  };
  if (embedded) {
    document.documentElement.classList.add('embed');
    document.getElementById('caption').classList.add('visually-hidden');
  }

  ({lifegame: lifegameControls, trigstudy: () => { angleSlider(); endsOnAnyKey(); },
    funcplot: funcplotControls})[page.name]();
  fullScreenButton();
  controls.hidden = false;  // site.js fits the canvas to the room once the page's scripts have run
})();

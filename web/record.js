'use strict';
// The Record button: what the canvas shows from the press on, until the second press or for at
// most 30 s, as an animated GIF to download. The module encodes each picture as it comes (the
// encoder of the desktop's --gif), from the canvas's own palette indices, so the GIF's frames are
// the canvas's pictures exactly; the page keeps only the GIF's bytes so far.
(() => {
  const kLongestMs = 30000;
  const kShortestFrameMs = 20;  // GIF players show faster frames slower than asked
  const site = window.tgSite;
  const button = document.getElementById('record');
  const offer = document.getElementById('recording');
  let recording = null;

  function take(count) {
    const at = site.module()._tg_record_bytes();
    recording.chunks.push(site.module().HEAPU8.slice(at, at + count));
  }

  function frame(time) {
    clearTimeout(recording.timer);
    recording.timer = null;
    recording.last = time;
    take(site.module()._tg_record_frame(Math.round(time - recording.start)));
  }

  // After each paint of the canvas: a new picture goes in at once, or, when it comes sooner than
  // the shortest frame after the last one, as the canvas's latest picture when that time is up.
  site.onPaint((time, changed) => {
    if (!recording || !(changed || recording.start === null)) return;
    site.module()._tg_record_canvas();
    if (recording.start === null) {
      recording.start = time;
      frame(time);
    } else if (time - recording.last >= kShortestFrameMs) {
      frame(time);
    } else if (!recording.timer) {
      const due = recording.last + kShortestFrameMs;
      recording.timer = setTimeout(() => frame(due), due - time);
    }
  });

  function start() {
    if (offer.href) URL.revokeObjectURL(offer.href);
    offer.hidden = true;
    recording = {start: null, last: 0, timer: null, chunks: []};
    take(site.module()._tg_record_start());
    recording.stop = setTimeout(stop, kLongestMs);
    button.textContent = 'Stop recording';
    button.setAttribute('aria-pressed', 'true');
    site.repaint();  // the first frame is the canvas as it is now
  }

  function stop() {
    clearTimeout(recording.stop);
    const now = performance.now();
    if (recording.timer) frame(recording.last + kShortestFrameMs);
    const end = recording.start === null ? now : Math.max(now, recording.last + kShortestFrameMs);
    take(site.module()._tg_record_finish(Math.round(end - (recording.start ?? now))));
    const gif = new Blob(recording.chunks, {type: 'image/gif'});
    recording = null;
    offer.href = URL.createObjectURL(gif);
    offer.download = `${site.program}.gif`;
    offer.textContent = `Download ${site.program}.gif (${Math.ceil(gif.size / 1024)} KB)`;
    offer.hidden = false;
    button.textContent = 'Record';
    button.setAttribute('aria-pressed', 'false');
  }

  button.addEventListener('click', () => {
    if (!site.module()) return;
    if (recording) stop(); else start();
    site.canvas.focus();  // the keys go on to the program
  });
})();

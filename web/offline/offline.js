'use strict';
// Installs the site for use without a network (sw.js). A page opened from a file has no worker,
// and needs none: the one-file page carries everything.
// The worker's install fetches every file, so it waits until the page has what it needs first:
// the first picture and then the whole glyph table.
if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  const install = () => navigator.serviceWorker.register('sw.js').catch(error => {
    console.info(`the site will not open offline: ${error.message}`);
  });
  if (window.tgStats.glyphsArrived !== null) install();
  else window.tgPage.events.addEventListener('glyphs', install, {once: true});
}

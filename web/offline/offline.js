'use strict';
// Installs the site for use without a network (sw.js). A page opened from a file has no worker,
// and needs none: the one-file page carries everything.
if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  navigator.serviceWorker.register('sw.js').catch(error => {
    console.info(`the site will not open offline: ${error.message}`);
  });
}

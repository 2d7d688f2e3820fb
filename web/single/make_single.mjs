// The site as one .html file that opens from a disk, a USB stick or a course platform's file
// store (file://, no server): the styles and scripts written into the page, the module's code
// as base64 handed to the module (wasmBinary) instead of fetched, the icon as a data address.
// No service worker and no manifest: a page from a file has no use for them.
//   node make_single.mjs <built site> <output.html>
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [site, output] = process.argv.slice(2);
const read = file => readFileSync(join(site, file), 'utf8');
// Nothing in a script may close its element early.
const script = text => `<script>\n${text.replaceAll('</script', '<\\/script')}\n</script>`;

let page = read('index.html');
const deferred = [];
page = page.replace(/<link rel="stylesheet" href="([^"]+)">/g,
                    (_, file) => `<style>\n${read(file)}</style>`);
page = page.replace(/<link rel="manifest"[^>]*>\n?/, '');
// The page's early fetch of the module's code: here the code comes with the page.
page = page.replace(/<script>\n[^<]*tgModuleCode[^<]*<\/script>\n/, '');
page = page.replace(/<link rel="icon" href="([^"]+)" type="image\/png">/, (_, file) =>
  `<link rel="icon" href="data:image/png;base64,${readFileSync(join(site, file)).toString('base64')}">`);
page = page.replace(/<script src="([^"]+)" defer><\/script>\n?/g, (_, file) => {
  deferred.push(file);  // offline.js in page.js installs nothing on a page from a file
  return '';
});
// Deferred scripts run after the page is parsed, in order: after the page's last script.
const base64 = file => readFileSync(join(site, file)).toString('base64');
const moduleCode = `{
  const bytes = text => Uint8Array.from(atob(text), c => c.charCodeAt(0));
  window.tgModuleOptions = {wasmBinary: bytes('${base64('programs.wasm')}'),
                            glyphs: bytes('${base64('glyphs.bin')}')};
}`;
const withModule = file =>
  (file === 'programs.js' ? script(moduleCode) + '\n' : '') + script(read(file));
page = page.replace(/<script src="([^"]+)"><\/script>/g, (_, file) => withModule(file));
page = page.replace('</body>', deferred.map(withModule).join('\n') + '\n</body>');
if (/<(script|link)[^>]+(src|href)="(?!data:|\?)/.test(page))
  throw new Error('a file of the site is still referred to, not included');
writeFileSync(output, page);
console.log(`the one-file page: ${output}, ${page.length} bytes`);

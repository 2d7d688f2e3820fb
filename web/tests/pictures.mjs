// Fingerprints of pictures, the same sum as web/tests/picture_hash.h, and the desktop build's
// fingerprints for the same input, from its frame_prints tool.
import {execFileSync} from 'node:child_process';

export function pictureHash(rgba) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < rgba.length; i += 4) {
    for (let k = 0; k < 3; ++k) {
      hash ^= rgba[i + k];
      hash = Math.imul(hash, 16777619);
    }
  }
  return (hash >>> 0).toString(16).padStart(8, '0');
}

// The lines "scene index hash" of a frame_prints run, as a map from "scene index" to the hash.
function parse(text) {
  const hashes = new Map();
  for (const line of text.trim().split('\n')) {
    const [scene, index, hash] = line.split(' ');
    hashes.set(`${scene} ${index}`, hash);
  }
  return hashes;
}

export function desktopScenes(framePrints) {
  return parse(execFileSync(framePrints, ['scenes'], {encoding: 'utf8', maxBuffer: 1 << 24}));
}

// lifegame under the commands (see frame_prints.cpp): the hashes in order of printing.
export function desktopLifegame(framePrints, commands) {
  const out = execFileSync(framePrints, ['lifegame'], {input: commands.join('\n') + '\n',
                                                       encoding: 'utf8'});
  return out.trim().split('\n').map(line => line.split(' ')[2]);
}

// The fingerprint of a picture in a page: the canvas's pixels, or a PNG's (base64) decoded
// without colour conversion, each drawn one to one on a canvas made for reading back, so that
// only the fingerprint crosses the protocol.
export function pageHash(page, pngBase64 = null) {
  return page.evaluate(`(async () => {
    const copy = document.createElement('canvas');
    copy.width = 800;
    copy.height = 600;
    const context = copy.getContext('2d', {willReadFrequently: true});
    const png = ${JSON.stringify(pngBase64)};
    const source = png === null ? document.getElementById('screen') : await createImageBitmap(
        new Blob([Uint8Array.from(atob(png), c => c.charCodeAt(0))], {type: 'image/png'}),
        {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    context.drawImage(source, 0, 0);
    return (${pictureHash})(context.getImageData(0, 0, 800, 600).data);
  })()`);
}

// The frames of an animated GIF as a player shows them, read apart from the module's encoder
// (the desktop tests read its GIFs with giflib): each frame's whole picture as RGBA and its delay.
export function gifFrames(bytes) {
  let at = 0;
  const byte = () => bytes[at++];
  const word = () => { at += 2; return bytes[at - 2] | bytes[at - 1] << 8; };
  const blocks = () => {
    const parts = [];
    for (let size = byte(); size > 0; size = byte()) { parts.push(bytes.subarray(at, at + size)); at += size; }
    return parts;
  };
  if (String.fromCharCode(...bytes.subarray(0, 6)) !== 'GIF89a') throw new Error('not a GIF89a');
  at = 6;
  const width = word(), height = word(), packed = byte();
  at += 2;
  if (!(packed & 0x80)) throw new Error('no colour table');
  const colours = bytes.subarray(at, at + 3 * (2 << (packed & 7)));
  at += colours.length;
  const picture = new Uint8Array(width * height * 4);
  const frames = [];
  let delay = 0, transparent = -1;
  for (;;) {
    const kind = byte();
    if (kind === 0x3b) return frames;
    if (kind === 0x21) {
      const label = byte();
      const parts = blocks();
      if (label === 0xf9) {
        const [flags, low, high, index] = parts[0];
        delay = low | high << 8;
        transparent = flags & 1 ? index : -1;
        if ((flags >> 2 & 7) > 1) throw new Error('a frame that is undone');
      }
      continue;
    }
    if (kind !== 0x2c) throw new Error(`unexpected block ${kind}`);
    const left = word(), top = word(), w = word(), h = word(), flags = byte();
    if (flags & 0xc0) throw new Error('a colour table of its own or interlaced');
    const indices = decompress(byte(), blocks(), w * h);
    for (let i = 0; i < w * h; ++i) {
      if (indices[i] === transparent) continue;
      const p = ((top + Math.floor(i / w)) * width + left + i % w) * 4;
      picture.set([...colours.subarray(indices[i] * 3, indices[i] * 3 + 3), 255], p);
    }
    frames.push({picture: picture.slice(), delay});
  }
}

function decompress(minimum, parts, count) {
  const data = Uint8Array.from(parts.flatMap(p => [...p]));
  const out = new Uint8Array(count);
  const clear = 1 << minimum, end = clear + 1;
  let prefix = [], suffix = [], width, next, previous = -1, written = 0, bit = 0;
  const reset = () => {
    width = minimum + 1;
    next = end + 1;
    prefix = new Int32Array(4096);
    suffix = new Uint8Array(4096);
    for (let i = 0; i < clear; ++i) suffix[i] = i;
    previous = -1;
  };
  const string = code => {
    const s = [];
    for (; code >= clear; code = prefix[code]) s.push(suffix[code]);
    s.push(code);
    return s.reverse();
  };
  reset();
  while (bit + width <= data.length * 8) {
    let code = 0;
    for (let k = 0; k < width; ++k, ++bit) code |= (data[bit >> 3] >> (bit & 7) & 1) << k;
    if (code === clear) { reset(); continue; }
    if (code === end) break;
    let s;
    if (previous < 0) {
      s = string(code);
    } else {
      const known = code < next;
      s = known ? string(code) : string(previous);
      if (!known) s.push(s[0]);
      if (next < 4096) {
        prefix[next] = previous;
        suffix[next] = s[0];
        ++next;
        if (next === 1 << width && width < 12) ++width;
      }
    }
    for (const index of s) if (written < count) out[written++] = index;
    previous = code;
  }
  if (written !== count) throw new Error(`${written} of ${count} pixels`);
  return out;
}

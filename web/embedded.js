// The one-file tutorial (rhetoric.html) carries its programs and data files
// in the page: the element #rhetoric-bundle holds, in base64, one zlib (deflate)
// stream of entries, each
//   u8 name length, name (ASCII), u8 form, u32 little-endian length, bytes.
// Form 0 is a file as it is. Form 1 is a file of fixed-size records after a
// 16-bit little-endian record count whose records start with a 16-bit
// big-endian code (the Chinese fonts): the count, then every record's code
// as its difference from the code before, then the rest of every record;
// codes and bitmaps apart compress far better. make-single-file.mjs writes it;
// the studio unpacks it and packs a teacher's course files into it.
"use strict";

window.rhetoricEmbedded = (() => {
  function base64Bytes(text) {
    const binary = atob(text.replace(/\s+/g, ""));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  async function inflate(bytes) {
    if (typeof DecompressionStream !== "function")
      throw new Error("这个浏览器太旧，无法打开单文件版。请换用新版的 Chrome、Edge 或 Firefox。");
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function unsplitRecords(packed) {
    const count = packed[0] | (packed[1] << 8);
    const record = (packed.length - 2) / count;
    const out = new Uint8Array(packed.length);
    out[0] = packed[0];
    out[1] = packed[1];
    let code = 0, rest = 2 + 2 * count;
    for (let i = 0; i < count; i++) {
      code = (code + ((packed[2 + 2 * i] << 8) | packed[3 + 2 * i])) & 0xFFFF;
      const at = 2 + i * record;
      out[at] = code >> 8;
      out[at + 1] = code & 0xFF;
      out.set(packed.subarray(rest, rest + record - 2), at + 2);
      rest += record - 2;
    }
    return out;
  }

  function entries(archive) {
    const files = {};
    for (let at = 0; at < archive.length;) {
      const nameLength = archive[at];
      const name = String.fromCharCode(...archive.subarray(at + 1, at + 1 + nameLength));
      const form = archive[at + 1 + nameLength];
      const view = new DataView(archive.buffer, archive.byteOffset + at + 2 + nameLength, 4);
      const length = view.getUint32(0, true);
      const start = at + 6 + nameLength;
      const bytes = archive.subarray(start, start + length);
      files[name] = form === 1 ? unsplitRecords(bytes) : bytes.slice();
      at = start + length;
    }
    return files;
  }

  // The files of a bundle, by name.
  async function unpack(base64) { return entries(await inflate(base64Bytes(base64))); }

  // The bundle again with some files put in place of their own (form 0), as
  // the studio packs a teacher's course into the one-file tutorial.
  async function repack(base64, replacements) {
    if (typeof CompressionStream !== "function") throw new Error("这个浏览器太旧，无法打包。请换用新版的 Chrome、Edge 或 Firefox。");
    const archive = await inflate(base64Bytes(base64)), parts = [];
    for (let at = 0; at < archive.length;) {
      const nameLength = archive[at];
      const name = String.fromCharCode(...archive.subarray(at + 1, at + 1 + nameLength));
      const length = new DataView(archive.buffer, archive.byteOffset + at + 2 + nameLength, 4).getUint32(0, true);
      const end = at + 6 + nameLength + length;
      const bytes = replacements[name];
      if (!bytes) parts.push(archive.subarray(at, end));
      else {
        const head = new Uint8Array(6 + nameLength);
        head.set(archive.subarray(at, at + 1 + nameLength));
        new DataView(head.buffer).setUint32(2 + nameLength, bytes.length, true);  // form 0: the file as it is
        parts.push(head, bytes);
      }
      at = end;
    }
    const stream = new Blob(parts).stream().pipeThrough(new CompressionStream("deflate"));
    const packed = new Uint8Array(await new Response(stream).arrayBuffer());
    let binary = "";
    for (let i = 0; i < packed.length; i += 0x8000) binary += String.fromCharCode(...packed.subarray(i, i + 0x8000));
    return btoa(binary).replace(/.{1,76}/g, "$&\n");
  }

  let all = {};

  // The data files and the program of the profile, its script already run.
  async function open(profile) {
    all = entries(await inflate(base64Bytes(document.getElementById("rhetoric-bundle").textContent)));
    const script = document.createElement("script");
    script.textContent = new TextDecoder().decode(all["rhetoric_" + profile + ".js"]);
    document.head.appendChild(script);
    const files = {};
    for (const [name, bytes] of Object.entries(all))
      if (name.startsWith("data/")) files[name.slice(5)] = bytes;
    return { files, wasmBinary: all["rhetoric_" + profile + ".wasm"] };
  }

  // The licence and the fonts' notices, once open() has unpacked them.
  function notices() { return all["notices.txt"] ? new TextDecoder().decode(all["notices.txt"]) : ""; }

  return { open, notices, unpack, repack };
})();

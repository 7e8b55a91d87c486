// The bundle of files that a one-file page carries (its layout is described
// in embedded.js): written here for make-single-file.mjs and make-studio-file.mjs.
import zlib from "node:zlib";

// Form 1 of embedded.js, where the file has that shape; form 0 otherwise.
function pack(bytes) {
  const count = bytes.length >= 2 ? bytes[0] | (bytes[1] << 8) : 0;
  const record = count ? (bytes.length - 2) / count : 0;
  if (count < 16 || !Number.isInteger(record) || record < 3) return { form: 0, bytes };
  const packed = Buffer.alloc(bytes.length);
  packed[0] = bytes[0];
  packed[1] = bytes[1];
  let previous = 0, rest = 2 + 2 * count;
  for (let i = 0; i < count; i++) {
    const at = 2 + i * record, code = (bytes[at] << 8) | bytes[at + 1];
    packed.writeUInt16BE((code - previous) & 0xFFFF, 2 + 2 * i);
    previous = code;
    bytes.copy(packed, rest, at + 2, at + record);
    rest += record - 2;
  }
  return { form: 1, bytes: packed };
}

function entry(name, bytes) {
  const { form, bytes: body } = pack(bytes);
  const head = Buffer.alloc(6 + name.length);
  head[0] = name.length;
  head.write(name, 1, "latin1");
  head[1 + name.length] = form;
  head.writeUInt32LE(body.length, 2 + name.length);
  return Buffer.concat([head, body]);
}

// The files ([name, bytes] pairs) as the base64 text of one deflated bundle, in lines of 76.
export function bundleText(files) {
  const archive = Buffer.concat(files.map(([name, bytes]) => entry(name, bytes)));
  return zlib.deflateSync(archive, { level: 9, memLevel: 9 }).toString("base64").replace(/.{1,76}/g, "$&\n");
}

// A script's text to stand inline in a page; refused where it would end its element early.
export function inlineScript(text, file) {
  if (/<\/script/i.test(text)) throw new Error(file + " holds </script");
  return text;
}

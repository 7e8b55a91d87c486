// The course compiler and the page drawing of one display profile, as
// WebAssembly (tools/studio_module.cpp): the same code as coursec and
// course_preview, with the faults in Chinese.
import { programFactory, siteFile } from "./files.js";

export async function openCompiler(profile) {
  const name = "studio_" + profile;
  const create = await programFactory(name);
  const module = await create({ wasmBinary: await siteFile(name + ".wasm"), print: () => {}, printErr: () => {} });
  for (const font of ["hz16.dat", "engbase.dat"]) module.FS.writeFile("/" + font, await siteFile("data/" + font));
  if (module.ccall("studio_load_fonts", "number", [], []) !== 0) throw new Error("无法载入字库");
  const call = (fn, type, types = [], args = []) => module.ccall(fn, type, types, args);
  return {
    profile,
    // The twelve course files, each { name, entry, topics }.
    files: () => JSON.parse(call("studio_files", "string")),
    // { faults: [{line, column, where, message}], pages: [{line, page, role, topic, number, entry, row}], bytes, limit }
    check: (name, text) => JSON.parse(call("studio_check", "string", ["string", "string"], [name, text])),
    // The data file of the last check (empty when it had faults).
    data() {
      const at = call("studio_data", "number"), size = call("studio_data_size", "number");
      return module.HEAPU8.slice(at, at + size);
    },
    decompile(name, bytes) {
      const source = call("studio_decompile", "string", ["string", "array", "number"], [name, bytes, bytes.length]);
      if (!source) throw new Error(call("studio_error", "string"));
      return source;
    },
    // The page (its number of the kind) of the last check, as ImageData; null when it cannot be drawn.
    render(page) {
      if (!call("studio_render", "number", ["number"], [page])) return null;
      const width = call("studio_width", "number"), height = call("studio_height", "number");
      const at = call("studio_pixels", "number");
      return new ImageData(new Uint8ClampedArray(module.HEAPU8.slice(at, at + width * height * 4).buffer), width, height);
    },
  };
}

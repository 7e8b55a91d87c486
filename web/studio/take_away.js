// What a teacher takes away: a file saved through the browser's download, and
// the one-file tutorial with the teacher's course files packed into it.
import { tutorialPage } from "./files.js";

export function save(fileName, contents, type) {
  const url = URL.createObjectURL(new Blob([contents], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The one-file tutorial's page with files ({ "learn1.dat": bytes }) in place of the built-in ones.
export async function packTutorial(files) {
  const { page, bundle } = await tutorialPage();
  const replacements = {};
  for (const [name, bytes] of Object.entries(files)) replacements["data/" + name] = bytes;
  const packed = await window.rhetoricEmbedded.repack(bundle, replacements);
  const mark = '<script type="application/octet-stream" id="rhetoric-bundle">';
  return page.replace(mark, () => mark + "\n" + packed);
}

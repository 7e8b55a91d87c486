// Where the studio's files come from: the site beside the page (fetched), or,
// in the one-file studio.html, the page itself (its bundles, in the layout
// embedded.js describes). Nothing is fetched from anywhere else.

const embedded = () => document.getElementById("rhetoric-bundle");

let unpacked = null;
async function bundles() {
  if (!unpacked) {
    const tutorial = await window.rhetoricEmbedded.unpack(embedded().textContent);
    const studio = await window.rhetoricEmbedded.unpack(document.getElementById("studio-bundle").textContent);
    unpacked = { ...tutorial, ...studio };
  }
  return unpacked;
}

export const oneFile = () => !!embedded();

// A file of the site by its path ("data/hz16.dat", "studio_color.wasm").
export async function siteFile(name) {
  if (oneFile()) {
    const all = await bundles();
    if (!all[name]) throw new Error("没有 " + name);
    return all[name];
  }
  const response = await fetch(name);
  if (!response.ok) throw new Error("无法载入 " + name + "（" + response.status + "）");
  return new Uint8Array(await response.arrayBuffer());
}

// Runs a program's script once (it defines the program's factory) and answers the factory.
const loaded = {};
export async function programFactory(name) {
  if (!loaded[name]) {
    loaded[name] = (async () => {
      const script = document.createElement("script");
      if (oneFile()) {
        script.textContent = new TextDecoder().decode(await siteFile(name + ".js"));
        document.head.appendChild(script);
      } else {
        await new Promise((resolve, reject) => {
          script.src = name + ".js";
          script.onload = resolve;
          script.onerror = () => reject(new Error("无法载入程序文件 " + name + ".js"));
          document.head.appendChild(script);
        });
      }
      return window["create_" + name];
    })();
  }
  return loaded[name];
}

// The one-file tutorial's page to pack a course into: its text and its bundle's base64.
export async function tutorialPage() {
  if (oneFile()) {
    const page = document.getElementById("tutorial-page").textContent.replace(/<\\\/script/g, "</script");
    return { page, bundle: embedded().textContent };
  }
  const response = await fetch("rhetoric.html");
  if (!response.ok) throw new Error("无法载入 rhetoric.html（" + response.status + "）");
  const page = await response.text();
  const found = page.match(/<script type="application\/octet-stream" id="rhetoric-bundle">([^<]*)<\/script>/);
  if (!found) throw new Error("rhetoric.html 里没有数据包");
  return { page: page.replace(found[1], ""), bundle: found[1] };
}

// The site's offline copy. Installing caches every file of the site under the
// version of their contents; a changed site comes with a new version, whose
// worker caches the new files and drops the old copy. Each request goes to
// the network first, so that a changed site is used at once, and is answered
// from the copy when the network fails or keeps it waiting.
// make-service-worker.mjs fills in the version and the files.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "rhetoric-" + VERSION;
const NETWORK_WAIT_MS = 4000;
const cachedUrls = new Set(FILES.map((file) => new URL(file, self.location).href));

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("rhetoric-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fromNetworkOrCopy(request));
});

async function fromNetworkOrCopy(request) {
  const cache = await caches.open(CACHE);
  // A page asked for with ?profile=… is the same page.
  const copy = cache.match(request, { ignoreSearch: request.mode === "navigate" });
  const network = fetch(request).then((response) => {
    if (response.ok && cachedUrls.has(request.url)) cache.put(request, response.clone());
    return response;
  });
  network.catch(() => {});  // answered from the copy: the failure is no one's to hear
  const late = new Promise((resolve) => setTimeout(resolve, NETWORK_WAIT_MS));
  try {
    const first = await Promise.race([network, late.then(() => copy)]);
    if (first) return first;
    return await network;
  } catch (error) {
    const kept = await copy;
    if (kept) return kept;
    throw error;
  }
}

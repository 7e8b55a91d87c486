// A school's line between the browser and the site: a TCP proxy that holds
// every new connection for one round trip (the handshake), delays each
// direction by half the round trip, and sends the answers of all connections
// through one shared link of the given rate.
import net from "node:net";

// Runs actions at their times, strictly in the order they were given.
function timeline() {
  const queue = [];
  let timer = null;
  const run = () => {
    timer = null;
    while (queue.length && queue[0].atMs <= Date.now()) queue.shift().action();
    if (queue.length) timer = setTimeout(run, queue[0].atMs - Date.now());
  };
  return (atMs, action) => {
    queue.push({ atMs, action });
    if (!timer) timer = setTimeout(run, Math.max(0, atMs - Date.now()));
  };
}

export function slowLink(upstreamPort, port, { bitsPerSecond, roundTripMs }) {
  const oneWayMs = roundTripMs / 2;
  let linkFreeAtMs = 0;  // when the shared downstream link has sent what it holds
  const server = net.createServer((client) => {
    const upstream = net.connect(upstreamPort, "127.0.0.1");
    const up = timeline(), down = timeline();
    let upAtMs = Date.now() + roundTripMs, downAtMs = 0;
    client.on("data", (chunk) => {
      upAtMs = Math.max(upAtMs, Date.now() + oneWayMs);
      up(upAtMs, () => upstream.write(chunk));
    });
    upstream.on("data", (chunk) => {
      linkFreeAtMs = Math.max(linkFreeAtMs, Date.now()) + (chunk.length * 8 * 1000) / bitsPerSecond;
      downAtMs = Math.max(downAtMs, linkFreeAtMs + oneWayMs);
      down(downAtMs, () => client.write(chunk));
    });
    client.on("end", () => up(upAtMs, () => upstream.end()));
    upstream.on("end", () => down(downAtMs, () => client.end()));
    for (const socket of [client, upstream]) socket.on("error", () => { client.destroy(); upstream.destroy(); });
  });
  const sockets = new Set();
  server.on("connection", (socket) => { sockets.add(socket); socket.on("close", () => sockets.delete(socket)); });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve({
    base: `http://127.0.0.1:${port}/`,
    stop: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(done); }),
  })));
}

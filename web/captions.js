// The page's own captions drawn from the tutorial's fonts (page_glyphs.js), so
// that the page reads on a machine without a Chinese font. An element of the
// class "caption" keeps its text in the page, for screen readers, search and
// copying, and shows it as a canvas of 16-dot glyphs in its own colour, at
// whole device pixels. A caption of the class "wrap" breaks into lines as
// wide as its element.
"use strict";

const captions = (() => {
  const glyphs = {};
  const ascii = Uint8Array.from(atob(PAGE_ASCII), (c) => c.charCodeAt(0));
  const all = new Set();

  // The bitmap of a character: 16 rows of 2 bytes (Chinese) or of 1 byte (ASCII).
  function glyph(ch) {
    if (!(ch in glyphs)) {
      const code = ch.charCodeAt(0);
      if (PAGE_GLYPHS[ch]) glyphs[ch] = { width: 16, bytes: Uint8Array.from(atob(PAGE_GLYPHS[ch]), (c) => c.charCodeAt(0)) };
      else if (code >= 32 && code <= 126) glyphs[ch] = { width: 8, bytes: ascii.subarray((code - 32) * 16, (code - 31) * 16) };
      else glyphs[ch] = { width: 8, bytes: new Uint8Array(16) };
    }
    return glyphs[ch];
  }

  // The text in lines of at most width pixels; a line breaks after a blank or
  // between two Chinese characters, a long word anywhere.
  function lines(text, width) {
    const out = [];
    let line = "", lineWidth = 0, breakAt = -1;
    for (const ch of text) {
      const w = glyph(ch).width;
      if (lineWidth + w > width && line) {
        const cut = breakAt > 0 ? breakAt : line.length;
        out.push(line.slice(0, cut).trimEnd());
        line = line.slice(cut).trimStart();
        lineWidth = [...line].reduce((sum, c) => sum + glyph(c).width, 0);
        breakAt = -1;
      }
      line += ch;
      lineWidth += w;
      if (ch === " " || w === 16) breakAt = line.length;
    }
    if (line) out.push(line);
    return out;
  }

  function draw(element) {
    const text = element.dataset.caption;
    let canvas = element.querySelector(":scope > canvas.glyphs");
    if (!canvas) {
      canvas = document.createElement("canvas");
      canvas.className = "glyphs";
      canvas.setAttribute("aria-hidden", "true");
      element.appendChild(canvas);
    }
    const ratio = Math.max(1, Math.round(window.devicePixelRatio || 1));
    const width = element.classList.contains("wrap") ? Math.max(64, element.clientWidth) : Infinity;
    const rows = text ? lines(text, width) : [];
    const lineWidth = Math.max(0, ...rows.map((row) => [...row].reduce((sum, c) => sum + glyph(c).width, 0)));
    canvas.width = lineWidth * ratio;
    canvas.height = rows.length * 20 * ratio;
    canvas.style.width = lineWidth + "px";
    canvas.style.height = rows.length * 20 + "px";
    const context = canvas.getContext("2d");
    context.fillStyle = getComputedStyle(element).color;
    rows.forEach((row, r) => {
      let x = 0;
      for (const ch of row) {
        const { width: w, bytes } = glyph(ch);
        const perRow = w / 8;
        for (let y = 0; y < 16; y++)
          for (let b = 0; b < w; b++)
            if (bytes[y * perRow + (b >> 3)] & (0x80 >> (b & 7)))
              context.fillRect((x + b) * ratio, (r * 20 + 2 + y) * ratio, ratio, ratio);
        x += w;
      }
    });
  }

  // Gives an element its caption: the text kept in a hidden span, the glyphs shown.
  function set(element, text) {
    element.dataset.caption = text;
    let span = element.querySelector(":scope > .text");
    if (!span) {
      span = document.createElement("span");
      span.className = "text";
      element.textContent = "";
      element.appendChild(span);
    }
    span.textContent = text;
    all.add(element);
    draw(element);
  }

  function redraw() { for (const element of all) if (element.isConnected) draw(element); }

  let pending = 0;
  window.addEventListener("resize", () => { cancelAnimationFrame(pending); pending = requestAnimationFrame(redraw); });
  for (const element of document.querySelectorAll(".caption")) set(element, element.textContent.trim());
  return { set, redraw };
})();

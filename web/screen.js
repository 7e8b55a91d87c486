// The emulated screen on the page. The program's frames land on the frame
// canvas (#canvas, one pixel for each of the adapter's, which the page's tests
// read) and are shown on the view canvas at the 4:3 of a PC monitor, as large
// as its box allows: widened by whole pixels first, then smoothed once to the
// view's device pixels, so that every stroke keeps one width at any size.
"use strict";

const pageScreen = (() => {
  const frame = document.getElementById("canvas");
  const frameContext = frame.getContext("2d");
  const view = document.getElementById("view");
  const viewContext = view.getContext("2d");
  const box = document.getElementById("screen");
  const wide = document.createElement("canvas");
  const wideContext = wide.getContext("2d");
  let blank = true;

  function show() {
    if (blank) {
      viewContext.fillStyle = "#000";
      viewContext.fillRect(0, 0, view.width, view.height);
      return;
    }
    const kx = Math.max(1, Math.ceil(view.width / frame.width)), ky = Math.max(1, Math.ceil(view.height / frame.height));
    if (wide.width !== kx * frame.width || wide.height !== ky * frame.height) {
      wide.width = kx * frame.width;
      wide.height = ky * frame.height;
    }
    wideContext.imageSmoothingEnabled = false;
    wideContext.drawImage(frame, 0, 0, wide.width, wide.height);
    viewContext.imageSmoothingEnabled = true;
    viewContext.imageSmoothingQuality = "high";
    viewContext.drawImage(wide, 0, 0, view.width, view.height);
  }

  // The largest 4:3 view in the box, in whole device pixels.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    let width = box.clientWidth, height = Math.floor(width * 3 / 4);
    if (height > box.clientHeight) {
      height = box.clientHeight;
      width = Math.floor(height * 4 / 3);
    }
    view.style.width = width + "px";
    view.style.height = height + "px";
    view.width = Math.max(1, Math.round(width * ratio));
    view.height = Math.max(1, Math.round(height * ratio));
    show();
  }

  // A frame of the program: width x height RGBA pixels at pointer, or a blank screen (width 0, text mode).
  function present(heap, pointer, width, height) {
    blank = width === 0;
    if (blank) {
      frameContext.fillStyle = "#000";
      frameContext.fillRect(0, 0, frame.width, frame.height);
    } else {
      if (frame.width !== width || frame.height !== height) {
        frame.width = width;
        frame.height = height;
      }
      const pixels = new Uint8ClampedArray(heap.buffer, pointer, width * height * 4);
      frameContext.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    }
    show();
  }

  new ResizeObserver(fit).observe(box);
  document.addEventListener("fullscreenchange", fit);
  fit();
  return { present, view };
})();

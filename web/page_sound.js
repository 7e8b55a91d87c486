// The PC speaker through Web Audio, shared by the tutorial's page and the
// studio's 试一试: a square wave at the speaker's frequency, the BIOS beep,
// the mute and the volume kept in the browser across visits (and across the
// profile switch). In silence the audio context sleeps, so the browser's
// audio service rests; the next tone wakes it.
"use strict";

const pageSound = (() => {
  const read = (name, fallback) => { try { return localStorage.getItem("rhetoric." + name) ?? fallback; } catch { return fallback; } };
  const write = (name, value) => { try { localStorage.setItem("rhetoric." + name, String(value)); } catch { /* private mode */ } };

  let audio = null, oscillator = null, gain = null, speakerHz = 0;
  let muted = read("muted", "0") === "1";
  let volume = Math.min(100, Math.max(0, Number(read("volume", "50")) || 0));

  const level = () => (muted ? 0 : 0.16 * volume / 100);

  // Browsers start sound only after a key or a tap: called from those.
  function start() {
    if (audio) { audio.resume(); return; }
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    audio = new AudioContext();
    gain = audio.createGain();
    gain.gain.value = 0;
    gain.connect(audio.destination);
    oscillator = audio.createOscillator();
    oscillator.type = "square";
    oscillator.connect(gain);
    oscillator.start();
  }

  let sleepTimer = 0;
  function sleepWhenSilent() {
    clearTimeout(sleepTimer);
    sleepTimer = setTimeout(() => { if (audio && speakerHz === 0 && audio.state === "running") audio.suspend(); }, 500);
  }
  function wake() {
    clearTimeout(sleepTimer);
    if (audio && audio.state === "suspended") audio.resume();
  }

  // The speaker at hz, 0 for silent.
  function speaker(hz) {
    speakerHz = hz;
    if (!audio) return;
    if (hz > 0) wake();
    else sleepWhenSilent();
    const t = audio.currentTime;
    if (hz > 0) oscillator.frequency.setValueAtTime(hz, t);
    gain.gain.cancelScheduledValues(t);
    gain.gain.setTargetAtTime(hz > 0 ? level() : 0, t, 0.002);  // a 2 ms ramp: no clicks
  }

  function bell() {
    if (!audio || level() === 0) return;
    wake();
    sleepWhenSilent();
    const beep = audio.createOscillator(), beepLevel = audio.createGain();
    beep.type = "square";
    beep.frequency.value = 896;
    beepLevel.gain.value = level() * 0.75;
    beep.connect(beepLevel).connect(audio.destination);
    beep.start();
    beep.stop(audio.currentTime + 0.15);
  }

  function setMuted(on) {
    muted = on;
    write("muted", on ? 1 : 0);
    start();
    speaker(speakerHz);
  }

  function setVolume(percent) {
    volume = percent;
    write("volume", percent);
    start();
    speaker(speakerHz);
  }

  return { start, speaker, bell, setMuted, setVolume, muted: () => muted, volume: () => volume };
})();

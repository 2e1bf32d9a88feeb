// The start and a calculation (part of the page test, tests/web/run.js): the
// program starts and draws through one 2D context of the canvas and asks for
// no WebGL; only what changes is put on the page again; the about box comes
// first, follows the page's fit and a drag, and closes on its OK; a typed
// height is taken and "РАССЧИТАТЬ" turns the signs green; a refused entry
// brings the warning and the accepted text back. Also: the download's
// progress on a slow link (Chromium), and a browser without WebAssembly.
const path = require('path');
const { launch, sleep } = require('./browser.js');
const {
  check, large, mainSize, places, layout, pixel, sameColour, until, openPage, save,
  isTitleBar, resizePage, aboutBoxTitle, closeAboutBox, typeHeightAndCalculate, running,
} = require('./page.js');

// Watches, from the page's first script on, the canvas contexts asked for
// and the pixels put on the canvases through the 2D context.
function drawingWatched() {
  window.qubraDrawing = { contexts: [], pixels: 0 };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    window.qubraDrawing.contexts.push({ canvas: this.id, type });
    return getContext.call(this, type, attributes);
  };
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, x, y, ...dirty) {
    window.qubraDrawing.pixels += dirty.length === 4 ? Math.abs(dirty[2] * dirty[3]) : image.width * image.height;
    return putImageData.call(this, image, x, y, ...dirty);
  };
}

// A new fit of the page moves the main window; the about box open over it
// moves with it, to a smaller page and back.
async function dialogFollowsFit(page) {
  const original = [page.width, page.height];
  for (const [width, height] of [[1024, 600], original]) {
    const at = await resizePage(page, width, height);
    await until(`the about box over the window at ${width}x${height}`, 5000,
                () => isTitleBar(page, aboutBoxTitle(at)));
    check(true, `${width}x${height}: the about box stays over the window when the page's fit moves it`);
  }
}

// Dragged by its title bar, the about box keeps its place beside the window
// when a new fit of the page moves the window; dragged back for its OK.
async function draggedDialogFollowsFit(page) {
  const offset = [60, 40]; // the drag, in the program's pixels at 100 %
  const original = [page.width, page.height];
  const title = aboutBoxTitle(layout(...original));
  const dragged = (at, [x, y]) => [Math.round(x + offset[0] * at.scale), Math.round(y + offset[1] * at.scale)];
  await page.drag(title, dragged(layout(...original), title));
  for (const [width, height] of [[1024, 600], original]) {
    const at = await resizePage(page, width, height);
    await until(`the dragged about box beside the window at ${width}x${height}`, 5000,
                () => isTitleBar(page, dragged(at, aboutBoxTitle(at))));
    check(true, `${width}x${height}: the about box dragged by the user keeps its place beside the window`);
  }
  await page.drag(dragged(layout(...original), title), title);
  await until('the about box dragged back', 5000, () => isTitleBar(page, title));
}

// The program's window at 100 %, as on a large page: start, about box, a
// calculation, a refused entry.
async function startPath(session, { base, outDir }) {
  const { page } = session;
  const at = layout(page.width, page.height);
  // The canvas contexts asked for, and the pixels put on the screen.
  await page.preload(drawingWatched);
  const shown = await openPage(page, base);
  console.log(`     main window on the page ${shown.toFixed(0)} ms after navigation`);
  const contexts = await page.evaluate('window.qubraDrawing.contexts');
  const only2d = contexts.length === 1 && contexts[0].canvas === 'screen' && contexts[0].type === '2d';
  check(only2d, 'the program draws through one 2D context on the screen, and no WebGL context is asked for'
        + (only2d ? '' : ` (asked for: ${JSON.stringify(contexts)})`));
  check(await page.evaluate('document.title') === 'QUBRA стена', 'the page is titled "QUBRA стена"');
  check(await running(page), 'the program runs: no exit, no abort');
  check(await page.evaluate('window.qubraFit.scale') === 1, `a ${page.width}x${page.height} page shows the window at 100 %`);
  const closeIt = await closeAboutBox(page, at);
  await dialogFollowsFit(page);
  await draggedDialogFollowsFit(page);
  await closeIt();
  check(true, 'the about box closes on its OK button');

  // Only what changes is put on the page again: a key in a field (the
  // second, once the first has withdrawn the results), a calculation.
  const canvasPixels = await page.evaluate('document.getElementById("screen").width * document.getElementById("screen").height');
  const putWhile = async action => {
    await sleep(700);
    await page.evaluate('window.qubraDrawing.pixels = 0');
    await action();
    await sleep(700);
    return (await page.evaluate('window.qubraDrawing.pixels')) / canvasPixels;
  };
  await page.click(...at.inMain(places.hEdit), 2);
  await page.type('3');
  const keyShare = await putWhile(() => page.type('0'));
  check(keyShare > 0 && keyShare < 0.02, `a key in a field puts ${(keyShare * 100).toFixed(2)} % of the screen's pixels on the page anew`);
  const calculationShare = await putWhile(() => page.click(...at.inMain(places.calculate)));
  check(calculationShare > 0 && calculationShare < 0.25,
        `a calculation puts ${(calculationShare * 100).toFixed(1)} % of the screen's pixels on the page anew`);

  await typeHeightAndCalculate(page, at, '3800', 'at 100 %');

  // A keystroke that takes the height above its limit is refused with the
  // warning, and the accepted text comes back.
  const field = at.inMain(places.hEdit);
  const fieldRect = { x: field[0] - 25, y: field[1] - 9, width: 50, height: 18 };
  await page.click(...at.inMain(places.background));
  const before = await page.screenshot(fieldRect);
  await page.click(field[0] + 20, field[1]); // the caret after the last digit
  await sleep(300);
  const warningAt = at.inMain([mainSize.width / 2, mainSize.height / 2]);
  const faceBefore = await pixel(page, warningAt);
  await page.type('0');
  await until('the warning', 5000, async () => !sameColour(await pixel(page, warningAt), faceBefore, 0));
  check(true, 'a keystroke past the height limit brings the warning');
  await save(page, path.join(outDir, `${session.kind}-warning.png`));
  await page.key('Enter');
  await until('the warning to close', 5000, async () => sameColour(await pixel(page, warningAt), faceBefore, 0));
  // The focus leaves the field as before: to the calculate button.
  await page.click(...at.inMain(places.calculate));
  await sleep(500);
  const after = await page.screenshot(fieldRect);
  check(before.equals(after), 'the field shows the accepted height again');
}

// The download's bar and text, each change as it comes, recorded in the page
// from its first script on.
function progressWatched() {
  window.qubraProgress = [];
  document.addEventListener('DOMContentLoaded', () => {
    const bar = document.getElementById('progress');
    const status = document.getElementById('status');
    const record = () => {
      const now = { hidden: bar.hidden, value: bar.hasAttribute('value') ? bar.value : null,
                    text: status.textContent, running: (window.qubraSteps || []).some(x => x[0] === 'Running') };
      const last = window.qubraProgress[window.qubraProgress.length - 1];
      if (!last || Object.keys(now).some(key => now[key] !== last[key]))
        window.qubraProgress.push({ t: performance.now(), ...now });
    };
    new MutationObserver(record).observe(bar, { attributes: true });
    new MutationObserver(record).observe(status, { childList: true, characterData: true, subtree: true });
  });
}

// The download on a slow link (1.6 Mbit/s): the bar's value rises, at least
// once a second, and reaches 100 before the program runs.
async function progressPath(kind, { base, outDir }) {
  const session = await launch(kind, 1280, 900);
  try {
    const { page } = session;
    const cdp = await page.page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                                          uploadThroughput: 0.75e6 / 8 });
    await page.preload(progressWatched);
    await page.goto(base);
    const start = Date.now();
    let shot = false;
    for (;;) {
      const s = await page.evaluate(() => {
        const bar = document.getElementById('progress');
        return { value: bar.hasAttribute('value') ? bar.value : null,
                 running: (window.qubraSteps || []).some(x => x[0] === 'Running') };
      });
      if (!shot && s.value > 40) {
        shot = true;
        await save(page, `${outDir}/chromium-progress.png`);
      }
      if (s.running || Date.now() - start > 120000)
        break;
      await sleep(250);
    }
    await cdp.detach();
    const samples = await page.evaluate('window.qubraProgress');
    const first = samples.length ? samples[0].t : 0;
    for (const sample of samples)
      sample.t = Math.round(sample.t - first);
    const shown = samples.filter(s => !s.hidden && s.value !== null && !s.running);
    console.log(`     ${shown.length} changes over ${(samples[samples.length - 1].t / 1000).toFixed(1)} s: `
                + shown.filter((s, i) => i % 8 === 0).map(s => `${(s.t / 1000).toFixed(1)} s ${s.value} %`).join(', '));
    const rising = shown.every((s, i) => i === 0 || s.value >= shown[i - 1].value);
    // The longest time between two changes of its value.
    let stall = 0;
    for (let i = 1, since = shown.length ? shown[0].t : 0; i < shown.length; i++) {
      if (shown[i].value !== shown[i - 1].value) {
        stall = Math.max(stall, shown[i].t - since);
        since = shown[i].t;
      }
    }
    check(shown.length > 10 && rising, 'on a slow link the download\'s bar shows and its value rises');
    check(stall <= 1000, `it moves at least once a second (longest still: ${stall} ms)`);
    check(shown.some(s => s.value === 100 && /Подготовка программы/.test(s.text)),
          'it reaches 100 before the program runs, and the page then says "Подготовка программы…"');
    check(shown.some(s => /^Загрузка программы… \d+\u00a0%$/.test(s.text)), 'while it downloads the page says "Загрузка программы… N %"');
    check(samples[samples.length - 1].running, 'the program runs');
    check(await page.evaluate(() => document.getElementById('progress').getAttribute('aria-label')) === 'Загрузка программы',
          'the bar is a progress bar named for what it shows');
  } finally {
    await session.close();
  }
}

// Firefox without WebAssembly: the page says why the program cannot start
// and what to use instead, in Russian.
async function withoutWebAssembly({ base, outDir }) {
  const session = await launch('firefox', large.width, large.height,
                               { prefs: { 'javascript.options.wasm': false } });
  try {
    const { page } = session;
    await page.goto(base);
    await page.until(`window.qubraSteps && window.qubraSteps.some(s => s[0] === 'NoWebAssembly')`, 20000, 'the page');
    await sleep(500);
    const text = await page.evaluate(() => document.getElementById('loading').innerText);
    console.log('     ' + text.replace(/\n+/g, ' | '));
    check(/не может запустить программу/.test(text) && /WebAssembly/.test(text) && /в другом/.test(text)
          && /на компьютер/.test(text), 'without WebAssembly the page says in Russian why and what to use instead');
    const fetched = await page.evaluate(`performance.getEntriesByType('resource').map(e => e.name)`);
    check(!fetched.some(name => name.endsWith('.wasm')), 'and does not download the program');
    await save(page, path.join(outDir, 'firefox-no-webassembly.png'));
  } finally {
    await session.close();
  }
}

module.exports = { startPath, progressPath, withoutWebAssembly };

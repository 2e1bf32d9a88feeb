// The browser build checked in real browsers (scripts/web.sh test): Chromium
// and Firefox ESR, each driven through puppeteer-core, each as a person has
// it (web/browser.js): Chromium headless and in a window, where it has no
// WebGL; Firefox with WebGL and with WebGL switched off.
//   node web/browser-test.js BUILD-DIR OUT-DIR PORT MODE [BROWSER...]
// The page is served from BUILD-DIR/dist (what a web host gets), the test
// programs from BUILD-DIR under /tests/, the benchmark's floor from
// BUILD-DIR/floor under /floor/. MODE is one of:
// tables  the QtTest programs built for wasm (web/tests.html)
// page    the program's page: start, about box, a typed height, a calculation,
//         a refused entry, printing to a PDF; the page's fit at smaller sizes;
//         the page as screen readers meet it (web/access-test.js); zoomed in,
//         and in Chromium on a phone and on a slow link (web/zoom-test.js);
//         the restart without the network and an update to a new build; in
//         Chromium its installability; in Firefox the page without
//         WebAssembly
// shots   screenshots of the page at 1366x657 and 1024x600 into OUT-DIR, with a
//         field's context menu
// bench   the time from navigation until the main window is on the page, and
//         the floor's beside it where it is built (QUBRA_WEB_FLOOR_CONTROLS
//         gives its control count)
// versus  this build against another (QUBRA_WEB_VERSUS, its build folder),
//         side by side: the first visit, and the page's task time of a key
//         in a field and of a calculation
// BROWSER is a kind of web/browser.js: chromium, chromium-window, firefox,
// firefox-nowebgl (the page test's default: all four; the other modes':
// chromium and firefox), chromium-swiftshader (for the benchmark only).
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch, decodePng, sleep, browsers: userBrowsers, familyOf } = require('./browser.js');
const { serve } = require('./serve.js');
const { accessPath } = require('./access-test.js');
const { zoomPath, phonePath, progressPath } = require('./zoom-test.js');
const { wheelPath } = require('./wheel-test.js');

const [buildDir, outDir, port, mode, ...chosen] = process.argv.slice(2);
const browsers = chosen.length ? chosen : mode === 'page' ? userBrowsers : ['chromium', 'firefox'];
const dist = path.join(buildDir, 'dist');
const base = `http://127.0.0.1:${port}/`;
// Another site (the same server under another name), for the benchmark.
const elsewhere = `http://localhost:${port}/elsewhere`;
const large = { width: 1280, height: 900 };

function check(condition, what) {
  if (!condition)
    throw new Error('FAILED: ' + what);
  console.log('ok   ' + what);
}

const median = list => {
  const v = [...list].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

// ---------------------------------------------------------------------------
// The QtTest programs built for wasm, each in a page of its own. A program's
// environment comes from the query: tests.html?tst_robustness&QUBRA_SEED=1.

// Every test program the build made (cmake/WebBuild.cmake lists them in
// tests.txt); the
// random user with a seed that repeats (QUBRA_SEED overrides it) and at least
// 10,000 actions.
const environments = {
  tst_robustness: { QUBRA_SEED: process.env.QUBRA_SEED || '20261217',
                    QUBRA_ACTIONS: process.env.QUBRA_ACTIONS || '10000' },
};
const testPrograms = () => fs.readFileSync(path.join(buildDir, 'tests.txt'), 'utf8').split('\n').filter(Boolean)
  .map(name => ({ name, environment: environments[name] }));

async function runTestProgram(page, name, environment = {}) {
  const query = [name, ...Object.entries(environment).map(([k, v]) => `${k}=${v}`)].join('&');
  await page.goto(`${base}tests/tests.html?${query}`);
  await page.until('window.testOutput && window.testOutput.some(l => /^Totals:|^ERROR|^EXIT/.test(l))',
                   900000, `${name} to finish`);
  return page.evaluate('window.testOutput');
}

async function tables(session) {
  let failed = 0;
  for (const { name, environment } of testPrograms()) {
    const output = await runTestProgram(session.page, name, environment);
    for (const line of output.filter(l => /^(FAIL|XPASS|ERROR|EXIT|QFATAL|QINFO)/.test(l) || /^\s+(Actual|Expected|Loc)/.test(l)))
      console.log('     ' + line);
    const totals = output.find(l => l.startsWith('Totals:')) || '(no totals)';
    const ok = /^Totals: \d+ passed, 0 failed/.test(totals);
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${totals}`);
    failed += ok ? 0 : 1;
  }
  if (failed)
    throw new Error(`${failed} test program(s) failed in ${session.name}`);
}

// ---------------------------------------------------------------------------
// Where things are. Places in the main window's client area (below its title
// bar), from the forms: the window is 835 x 669; the browser platform draws a
// frame around it, a border of 4 pixels and, above, a title bar of 18.
const mainSize = { width: 835, height: 669 };
const frame = { left: 4, top: 26, right: 4, bottom: 4 };
const frameSize = { width: mainSize.width + frame.left + frame.right, height: mainSize.height + frame.top + frame.bottom };
const places = {
  hEdit: [176, 86], calculate: [159, 601],
  signs: { LhLabel6: [378, 354], KTingLabel1: [638, 463], KTingLabel2: [638, 500], KTingLabel3: [638, 538] },
  signSize: [11, 20], // from each sign's top-left corner
  fileMenu: [24, 9], printItem: [60, 31], resultsMenu: [192, 9], showResultsItem: [220, 31],
  background: [400, 650], // plain window face below the tab pages
  statusBar: [825, 662], // right of any hint the status bar shows
};
// Dialogs are centred over the main window; places in their client areas.
const aboutBox = { width: 303, height: 254, ok: [150, 236] };
const resultsChoice = { width: 439, height: 114, firstBox: [16, 29], show: [157, 96] };
const windowFace = [239, 239, 239];
const titleBlue = [48, 140, 198];
const titleGrey = [160, 160, 160];
const lime = [0, 255, 0];
// The report's first line with no project title given.
const expectedFirstLine = 'ДАННЫЕ РАСЧЕТА "Без названия"';

// The page's layout for a page size, as web/fit.js lays it out: the scale
// that fits the window with its frame, where that is 0.9 or more, else 1;
// the program's desktop, the page or the window where that is larger; and
// where the window's client area lands on it, centred. Places are on the
// page (the document), in CSS pixels; where the page scrolls, onPage()
// scrolls them into view first.
function layout(width, height) {
  const whole = Math.min(1, width / frameSize.width, height / frameSize.height);
  const scale = whole >= 0.9 ? whole : 1;
  const desktop = [Math.floor(Math.max(width / scale, frameSize.width) + 1e-6),
                   Math.floor(Math.max(height / scale, frameSize.height) + 1e-6)];
  const centre = desktop.map(side => Math.floor((side - 1) / 2));
  const left = Math.max(0, centre[0] - Math.floor(frameSize.width / 2));
  const top = Math.max(0, centre[1] - Math.floor(frameSize.height / 2));
  const origin = [left + frame.left, top + frame.top];
  const toPage = ([x, y]) => [Math.round((origin[0] + x) * scale), Math.round((origin[1] + y) * scale)];
  return {
    scale, desktop, frameTopLeft: [left, top], scrolls: scale === 1 && (desktop[0] > width || desktop[1] > height),
    inMain: at => toPage(at),
    inDialog: (dialog, [x, y]) => toPage([Math.floor((mainSize.width - dialog.width) / 2) + x,
                                          Math.floor((mainSize.height - dialog.height) / 2) + y]),
    // The window's frame on the page, in page pixels.
    frameOnPage: { left: left * scale, top: top * scale,
                   right: (left + frameSize.width) * scale, bottom: (top + frameSize.height) * scale },
  };
}

// A place on the page scrolled into view (with room around it) where the
// page scrolls; in the viewport's coordinates, where the mouse goes. (A
// screenshot's clip takes the page's own.)
async function onPage(page, point, room = 40) {
  const [x, y] = point;
  const [sx, sy, w, h] = await page.evaluate('[scrollX, scrollY, innerWidth, innerHeight]');
  let nx = sx, ny = sy;
  if (x - room < sx || x + room > sx + w)
    nx = Math.max(0, x - Math.floor(w / 2));
  if (y - room < sy || y + room > sy + h)
    ny = Math.max(0, y - Math.floor(h / 2));
  if (nx !== sx || ny !== sy) {
    await page.evaluate(`scrollTo(${nx}, ${ny})`);
    await sleep(300);
  }
  const [ax, ay] = await page.evaluate('[scrollX, scrollY]');
  return [x - ax, y - ay];
}

// The same place scrolled into view, in the page's coordinates.
async function revealed(page, point, room = 40) {
  await onPage(page, point, room);
  return point;
}

const sameColour = (a, b, tolerance = 8) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

async function pixel(page, [x, y]) {
  return decodePng(await page.screenshot({ x, y, width: 1, height: 1 })).at(0, 0);
}

// Share of pixels of a colour in a rectangle of the page.
async function colourShare(page, [x, y], [width, height], colour) {
  const shot = decodePng(await page.screenshot({ x, y, width, height }));
  let hits = 0;
  for (let j = 0; j < shot.height; j++)
    for (let i = 0; i < shot.width; i++)
      hits += sameColour(shot.at(i, j), colour, 40) ? 1 : 0;
  return hits / (shot.width * shot.height);
}

async function until(what, timeoutMs, test) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await test())
      return;
    if (Date.now() > end)
      throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

// Waits for the main window on the page: milliseconds from the navigation,
// or from `since` (a time of the test's clock), since after a link that
// started a download Firefox gives the next page the time origin of that
// click.
async function mainWindowShown(page, at, since) {
  await page.until('performance.timeOrigin > 0 && document.readyState !== "loading"', 20000, 'the page');
  const origin = since !== undefined ? since : await page.evaluate('performance.timeOrigin');
  let seen = 0;
  await until('the main window', 90000, async () => {
    const asked = Date.now();
    const colour = await pixel(page, at.inMain(places.background));
    seen = (asked + Date.now()) / 2;
    return sameColour(colour, windowFace, 2);
  });
  return seen - origin;
}

async function openPage(page) {
  await page.goto(base);
  return mainWindowShown(page, layout(page.width, page.height));
}

async function save(page, file) {
  fs.writeFileSync(file, await page.screenshot());
  console.log('     screenshot ' + file);
}

// A title bar, of the active window or of an inactive one (Firefox on its
// virtual display gets no focus of a window manager, and a browser started
// anew may not either).
const isTitleBar = async (page, at) => {
  const colour = await pixel(page, at);
  return sameColour(colour, titleBlue, 12) || sameColour(colour, titleGrey, 12);
};

// The page made the given size, once the program's window has been fitted
// to it; the window's layout there.
async function resizePage(page, width, height) {
  const at = layout(width, height);
  await page.resize(width, height);
  await until(`the fit to ${width}x${height}`, 10000,
              async () => Math.abs(await page.evaluate('window.qubraFit.scale') - at.scale) < 1e-9);
  return at;
}

// A place in the about box's title bar right of the title, left of the
// close box.
const aboutBoxTitle = at => at.inDialog(aboutBox, [aboutBox.width - 40, -frame.top / 2]);

// The about box comes first, over the centred main window; its OK closes it.
async function closeAboutBox(page, at) {
  const title = aboutBoxTitle(at);
  await until('the about box', 20000, () => isTitleBar(page, title));
  await sleep(300);
  return async () => {
    await page.click(...at.inDialog(aboutBox, aboutBox.ok));
    await until('the about box to close', 5000, async () => !(await isTitleBar(page, title)));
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

// A height typed into the field is taken when the focus leaves it; then
// "РАССЧИТАТЬ" turns the four signs of the first tab green. A double click
// selects the number; typing over the selection never leaves the field empty.
async function typeHeightAndCalculate(page, at, height, what) {
  await page.click(...await onPage(page, at.inMain(places.hEdit)), 2);
  await sleep(300);
  await page.type(height);
  await page.key('Tab');
  await sleep(200);
  await page.click(...await onPage(page, at.inMain(places.calculate)));
  await sleep(500);
  const size = places.signSize.map(side => Math.max(4, Math.floor(side * at.scale)));
  for (const [name, place] of Object.entries(places.signs)) {
    const share = await colourShare(page, await revealed(page, at.inMain(place)), size, lime);
    check(share > 0.3, `${what}: "РАССЧИТАТЬ" turns ${name} green (${(share * 100).toFixed(0)} % lime)`);
  }
}

async function running(page) {
  const ok = await page.evaluate('window.qubraExit === undefined && window.qubra !== undefined && window.qubra.status === "Running"');
  // emscripten's abort ("Aborted(...)"), a trap or an exception in the page;
  // not Qt's warnings, some of which say "aborted".
  const bad = page.console.filter(l => /Application exit|Aborted\(|RuntimeError|EXCEPTION/.test(l));
  for (const line of bad)
    console.log('     console: ' + line);
  return ok && bad.length === 0;
}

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

// The program's window at 100 %, as on a large page: start, about box, a
// calculation, a refused entry, the report printed to a PDF download.
async function wholePath(session, downloads) {
  const { page } = session;
  const at = layout(page.width, page.height);
  // The canvas contexts asked for, and the pixels put on the screen.
  await page.preload(drawingWatched);
  const shown = await openPage(page);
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

  // The report with the first tab's results, then "Печать ..." as a download.
  await page.click(...at.inMain(places.resultsMenu));
  await sleep(300);
  await page.click(...at.inMain(places.showResultsItem));
  await sleep(500);
  await page.click(...at.inDialog(resultsChoice, resultsChoice.firstBox));
  await sleep(200);
  await page.click(...at.inDialog(resultsChoice, resultsChoice.show));
  await sleep(500);
  await page.click(...at.inMain(places.fileMenu));
  await sleep(300);
  await page.click(...at.inMain(places.printItem));
  let pdf;
  await until('the PDF download', 30000, async () => {
    pdf = fs.readdirSync(downloads).find(f => f.endsWith('.pdf'));
    return pdf !== undefined && fs.statSync(path.join(downloads, pdf)).size > 0;
  });
  await sleep(500);
  const text = execFileSync('pdftotext', ['-layout', path.join(downloads, pdf), '-']).toString();
  const firstLine = text.split('\n').find(l => l.trim() !== '') || '';
  console.log(`     ${pdf}: first line "${firstLine.trim()}"`);
  check(pdf === 'Отчет QUBRA стена.pdf', 'the download is named "Отчет QUBRA стена.pdf"');
  check(/3800 мм/.test(text), 'the report holds the typed height, 3800 мм');
  check(text.includes(expectedFirstLine), `"Печать ..." yields a PDF that holds the report's first line`);
  check(await running(page), 'the program still runs');
  // Firefox opens a downloaded PDF in a tab of its own, in front of the
  // program (its default for PDFs); back to the program's tab, as a user
  // goes back. A page in a tab behind others is not drawn.
  for (const other of await session.browser.pages())
    if (other !== page.page)
      await other.close();
  await page.page.bringToFront();
}

// The page made smaller than the window. A little smaller (a 1366x768
// laptop's page): the whole window shows, scaled to fit, drawn at the page's
// own pixel density. Smaller still: the window shows at its full size and the
// page scrolls to all of it. Clicks and keys reach what is drawn where it is
// drawn.
async function fitPath(session) {
  const sizes = [[1366, 657], [1280, 600], [1024, 600]];
  const { page } = session;
  for (const [width, height] of sizes) {
    const at = await resizePage(page, width, height);
    await sleep(500);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('screen');
      return { width: c.width, height: c.height, oversample: window.qubraFit.oversample,
               scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight };
    });
    if (!at.scrolls) {
      // Drawn at the page's density, or at a whole multiple of it where that
      // would take a pixel ratio below 1, which Qt 6.4 cannot paint.
      const times = Math.ceil(1 / at.scale - 1e-9);
      check(canvas.oversample === times && canvas.width === width * times && canvas.height === height * times,
            `${width}x${height}: the program draws into ${times} x ${times} pixels per pixel of the page (canvas ${canvas.width}x${canvas.height})`);
      const box = at.frameOnPage;
      check(at.scale >= 0.9 && box.left >= 0 && box.top >= 0 && box.right <= width + 0.5 && box.bottom <= height + 0.5,
            `${width}x${height}: the window with its frame fits the page at ${(at.scale * 100).toFixed(1)} %`);
      check(canvas.scrollHeight <= height && canvas.scrollWidth <= width, `${width}x${height}: the page does not scroll`);
    } else {
      check(canvas.oversample === 1 && canvas.height === frameSize.height && canvas.width === Math.max(width, frameSize.width),
            `${width}x${height}: the window shows at 100 % on a desktop of its own size (canvas ${canvas.width}x${canvas.height})`);
      check(canvas.scrollHeight >= frameSize.height, `${width}x${height}: the page scrolls to the whole window (${canvas.scrollHeight} high)`);
    }
    // The title bar at the top, the status bar at the bottom: both reached.
    const box = at.frameOnPage;
    check(await isTitleBar(page, await revealed(page, [Math.round((box.left + box.right) / 2), Math.round(box.top + 12 * at.scale)], 20)),
          `${width}x${height}: the title bar is on the page`);
    check(sameColour(await pixel(page, await revealed(page, at.inMain(places.statusBar), 20)), windowFace, 4),
          `${width}x${height}: the status bar is on the page`);
    await page.evaluate('scrollTo(0, 0)');
  }
  // Calculated with the mouse and the keyboard at the smallest size.
  const at = layout(1024, 600);
  await typeHeightAndCalculate(page, at, '3600', '1024x600');
  check(await running(page), 'the program still runs');
  await page.evaluate('scrollTo(0, 0)');
}

// After one visit the page starts without the network.
async function offlinePath(session, server) {
  const { page } = session;
  await page.until(`navigator.serviceWorker.controller !== null`, 60000, 'the service worker to take the page');
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find(n => n.startsWith('qubrasein-')));
    return { names, files: (await cache.keys()).map(r => new URL(r.url).pathname) };
  });
  console.log(`     caches ${cached.names.join(', ')}: ${cached.files.join(' ')}`);
  check(['/', '/qubrasein.wasm', '/qubrasein.js', '/qtloader.js', '/index.html', '/icon192.png']
    .every(f => cached.files.includes(f)), 'the service worker keeps the page, the loader, the program and the icons');
  await server.stop();
  const reached = await new Promise(resolve => require('http').get(base, () => resolve(true)).on('error', () => resolve(false)));
  check(!reached, 'the server is gone');
  page.console.length = 0;
  const reloaded = Date.now();
  await page.reload();
  const at = layout(page.width, page.height);
  const shown = await mainWindowShown(page, at, reloaded);
  check(true, `without the network a reload starts the program (main window after ${shown.toFixed(0)} ms)`);
  await (await closeAboutBox(page, at))();
  await typeHeightAndCalculate(page, at, '3500', 'offline');
  check(await running(page), 'the program runs offline');
  await save(page, path.join(outDir, `${session.kind}-offline.png`));
}

// A new build served later replaces the cached one on the next visit; the
// old cache is deleted.
async function updatePath(session, serveFolder) {
  const { page } = session;
  const before = await page.evaluate(() => caches.keys());
  const newer = fs.mkdtempSync(path.join(os.tmpdir(), 'qubra-newer-'));
  fs.cpSync(dist, newer, { recursive: true });
  const sw = fs.readFileSync(path.join(newer, 'sw.js'), 'utf8');
  const build = sw.match(/const build = '([^']+)'/)[1];
  fs.writeFileSync(path.join(newer, 'sw.js'), sw.replace(`'${build}'`, `'${build}-newer'`));
  for (const packed of ['sw.js.gz', 'sw.js.br'])
    fs.rmSync(path.join(newer, packed), { force: true });
  const server = await serveFolder(newer);
  try {
    await page.reload();
    await page.until(`caches.keys().then(k => k.length === 1 && k[0] === 'qubrasein-${build}-newer')`, 60000,
                     'the new build to take over');
    check(true, `the next visit caches the new build and deletes the old cache (${before.join(', ')} -> qubrasein-${build}-newer)`);
    await page.reload();
    const at = layout(page.width, page.height);
    await mainWindowShown(page, at);
    check(await page.evaluate(() => navigator.serviceWorker.controller.scriptURL.endsWith('/sw.js')) && await running(page),
          'the visit after it runs the new build');
  } finally {
    await server.stop();
    fs.rmSync(newer, { recursive: true, force: true });
  }
}

// Chromium: the page can be installed as an app.
async function installability(session) {
  const cdp = await session.page.page.createCDPSession();
  const { installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors');
  console.log(`     Page.getInstallabilityErrors: ${JSON.stringify(errors)}`);
  check(errors.length === 0, 'Chromium reports no installability errors');
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0, `the manifest ${manifest.url} has no errors`);
  await cdp.detach();
}

// Firefox without WebAssembly: the page says why the program cannot start
// and what to use instead, in Russian.
async function withoutWebAssembly(downloads) {
  const session = await launch('firefox', large.width, large.height,
                               { downloads, prefs: { 'javascript.options.wasm': false } });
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

async function pageTest(kind, serveFolder) {
  const downloads = path.join(outDir, `${kind}-downloads`);
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads, { recursive: true });
  let server = await serveFolder(dist);
  const session = await launch(kind, large.width, large.height, { downloads });
  console.log(`---- ${session.name} ${await session.version()}`);
  try {
    await wholePath(session, downloads);
    await fitPath(session);
    await session.page.resize(large.width, large.height);
    // Anew, as screen readers meet it.
    await session.page.goto(base);
    await accessPath(session, check);
    if (session.family === 'chromium')
      await installability(session);
    await offlinePath(session, server);
    await updatePath(session, serveFolder);
    server = await serveFolder(dist);
  } catch (error) {
    await save(session.page, path.join(outDir, `${kind}-failed.png`)).catch(() => {});
    for (const line of session.page.console.slice(-20))
      console.log('     console: ' + line);
    throw error;
  } finally {
    await session.close();
    await server.stop();
  }
  // Zoomed in, and in Chromium on a phone and on a slow link.
  server = await serveFolder(dist);
  try {
    await zoomPath(kind, base, check);
    await wheelPath(kind, base, check, outDir, save, colourShare);
    if (familyOf(kind) === 'chromium') {
      await phonePath(kind, base, check, outDir, save, layout);
      await progressPath(kind, base, check, outDir, save);
    }
  } finally {
    await server.stop();
  }
  if (kind === 'firefox') {
    server = await serveFolder(dist);
    try {
      await withoutWebAssembly(downloads);
    } finally {
      await server.stop();
    }
  }
}

// The start, a calculation and a field's context menu at the page sizes of a
// 1366x768 laptop and a small tablet.
async function shots(kind, serveFolder) {
  const server = await serveFolder(dist);
  try {
    for (const [width, height] of [[1366, 657], [1024, 600]]) {
      const session = await launch(kind, width, height);
      try {
        const { page } = session;
        const at = layout(width, height);
        await openPage(page);
        await sleep(2000);
        await save(page, path.join(outDir, `${kind}-${width}x${height}-start.png`));
        await page.key('Enter'); // the about box's OK
        await sleep(500);
        await typeHeightAndCalculate(page, at, '3800', `${width}x${height}`);
        await save(page, path.join(outDir, `${kind}-${width}x${height}-calculated.png`));
        // The height field's context menu, drawn by Qt in Russian.
        await page.contextClick(...at.inMain(places.hEdit));
        await sleep(500);
        await save(page, path.join(outDir, `${kind}-${width}x${height}-field-menu.png`));
        await page.key('Escape');
      } finally {
        await session.close();
      }
    }
  } finally {
    await server.stop();
  }
}

// A visit for the benchmark: the time is the page's own, of the animation
// frame that puts the program's first painting of the main window on the
// page; the main window's face is then checked on a screenshot. (Screenshots
// taken while the program starts each cost the browser a frame of the busy
// page, and a first one waits for the page's current work.)
async function benchVisit(page, url = base) {
  await page.goto(url);
  await page.until(`performance.getEntriesByName('qubra-main-window-painted').length > 0`, 90000,
                   'the main window painted');
  if (url === base)
    await mainWindowShown(page, layout(page.width, page.height));
  return phases(page, await page.evaluate(`performance.getEntriesByName('qubra-main-window-painted')[0].startTime`));
}

// Where a start's time goes, in milliseconds from the navigation: the page
// and Qt's loader; the program's .js and .wasm downloaded; compiled and
// instantiated (the program starts); the program's own start until the main
// window is shown; its first painting on the page.
async function phases(page, shown) {
  const marks = await page.evaluate(() => {
    const at = name => (performance.getEntriesByName(name)[0] || {});
    const wasm = performance.getEntriesByType('resource').find(e => e.name.endsWith('.wasm')) || {};
    const js = performance.getEntriesByType('resource').find(e => /\/(qubrasein|qubra_floor)\.js$/.test(e.name)) || {};
    const loader = performance.getEntriesByType('resource').find(e => e.name.endsWith('/qtloader.js')) || {};
    return { loader: loader.responseEnd, files: Math.max(wasm.responseEnd || 0, js.responseEnd || 0),
             start: at('qubra-start').startTime, window: at('qubra-main-window-shown').startTime,
             transfer: wasm.transferSize };
  });
  return { loader: marks.loader, download: marks.files, compiled: marks.start, window: marks.window, painted: shown,
           transfer: marks.transfer };
}

// Fresh browsers: the median time to the main window on a first visit, and on
// a repeat visit of the same browser (its caches warm), with the phases; where
// the floor is built (scripts/web.sh floor), its first visit in a fresh
// browser of its own after each of the program's, so that both see the same
// machine.
async function bench(kind, serveFolder, runs) {
  const server = await serveFolder(dist);
  const controls = process.env.QUBRA_WEB_FLOOR_CONTROLS;
  const floorPage = fs.existsSync(path.join(buildDir, 'floor', 'qubra_floor.wasm'))
    ? `${base}floor/?controls=${controls || ''}` : null;
  const first = [], repeat = [], floor = [];
  // A tab comes to the program from another site, as a user's does:
  // Chromium takes down the document a tab started with in the process the
  // program then gets, a second later, in the middle of its start.
  const visitFresh = async (url, then) => {
    const session = await launch(kind, large.width, large.height);
    try {
      await session.page.goto(elsewhere);
      const visit = await benchVisit(session.page, url);
      if (then)
        await then(session.page);
      return visit;
    } finally {
      await session.close();
    }
  };
  try {
    for (let i = 0; i < runs; i++) {
      first.push(await visitFresh(base, async page => {
        // The service worker takes the files and the browser keeps the
        // compiled program; then the page is visited again.
        await page.until(`navigator.serviceWorker.controller !== null`, 60000, 'the service worker');
        await sleep(5000);
        await page.goto(elsewhere);
        repeat.push(await benchVisit(page));
      }));
      if (floorPage)
        floor.push(await visitFresh(floorPage, i === 0 && (page => save(page, path.join(outDir, `${kind}-floor.png`)))));
    }
  } finally {
    await server.stop();
  }
  const show = (what, list) => {
    const m = key => median(list.map(p => p[key]));
    const painted = list.map(p => p.painted);
    console.log(`${kind} ${what}: main window on the page ${m('painted').toFixed(0)} ms after navigation `
                + `(median of ${runs}, ${Math.min(...painted).toFixed(0)}-${Math.max(...painted).toFixed(0)}); `
                + `loader ${m('loader').toFixed(0)}, program downloaded ${m('download').toFixed(0)}, `
                + `compiled and started ${m('compiled').toFixed(0)}, main window shown ${m('window').toFixed(0)}, `
                + `painted ${m('painted').toFixed(0)} ms; .wasm over the network ${(m('transfer') / 1e6).toFixed(2)} MB`);
  };
  show('first visit', first);
  show('repeat visit', repeat);
  if (floor.length) {
    show(`floor (controls ${controls || 'built in'}) first visit`, floor);
    const ratios = first.map((p, i) => p.painted / floor[i].painted);
    console.log(`${kind} first visit against the floor: ${(median(first.map(p => p.painted)) / median(floor.map(p => p.painted))).toFixed(2)}x `
                + `(ratio of medians; run by run ${ratios.map(r => r.toFixed(2)).join(' ')})`);
  }
}

// The page's busy time, from the page's first script on: every animation
// frame, timer and event listener the page's scripts (the program's among
// them) run, timed as it runs. The page's task time of an action is what it
// adds.
function busyWatched() {
  window.qubraBusy = 0;
  const timed = f => function (...args) {
    const start = performance.now();
    try {
      return f.apply(this, args);
    } finally {
      window.qubraBusy += performance.now() - start;
    }
  };
  const frame = window.requestAnimationFrame;
  window.requestAnimationFrame = callback => frame.call(window, timed(callback));
  const timer = window.setTimeout;
  window.setTimeout = (callback, ...rest) => timer.call(window, typeof callback === 'function' ? timed(callback) : callback, ...rest);
  const listeners = new WeakMap();
  const wrapped = listener => {
    if (typeof listener !== 'function')
      return listener;
    if (!listeners.has(listener))
      listeners.set(listener, timed(listener));
    return listeners.get(listener);
  };
  const add = EventTarget.prototype.addEventListener, remove = EventTarget.prototype.removeEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    return add.call(this, type, wrapped(listener), options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    return remove.call(this, type, wrapped(listener), options);
  };
}

// The page's task time of a key in the height field and of a calculation,
// medians of a few of each, in milliseconds; in Chromium also its own count
// of the page's main-thread task time (Performance.getMetrics).
async function tasks(session, at) {
  const { page } = session;
  const cdp = session.family === 'chromium' ? await page.page.createCDPSession() : null;
  if (cdp)
    await cdp.send('Performance.enable');
  const chromiumTasks = async () => cdp
    ? (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value * 1000 : 0;
  const measure = async action => {
    await sleep(800);
    const busy = await page.evaluate('window.qubraBusy'), task = await chromiumTasks();
    await action();
    await sleep(800);
    return { busy: (await page.evaluate('window.qubraBusy')) - busy, task: (await chromiumTasks()) - task };
  };
  const key = [], calculation = [];
  for (const digit of ['3', '5', '4', '6', '7']) {
    await page.click(...at.inMain(places.hEdit), 2);
    key.push(await measure(() => page.key(digit)));
    calculation.push(await measure(() => page.click(...at.inMain(places.calculate))));
  }
  if (cdp)
    await cdp.detach();
  const of = (list, field) => median(list.map(m => m[field]));
  return { key: of(key, 'busy'), calculation: of(calculation, 'busy'),
           keyTask: of(key, 'task'), calculationTask: of(calculation, 'task') };
}

// This build against another (QUBRA_WEB_VERSUS, a build folder with its
// dist/, served under /versus/), side by side: fresh browsers, one build's
// first visit and the other's in turn, each then a key and a calculation.
async function versus(kind, serveFolder, runs) {
  const server = await serveFolder(dist);
  const other = `${base}versus/`;
  const results = { program: [], versus: [] };
  const visit = async (url, into) => {
    const session = await launch(kind, large.width, large.height);
    try {
      await session.page.preload(busyWatched);
      await session.page.goto(elsewhere);
      const { painted } = await benchVisit(session.page, url);
      const at = layout(large.width, large.height);
      await mainWindowShown(session.page, at);
      await sleep(1000);
      await session.page.key('Enter'); // the about box's OK
      await sleep(500);
      into.push({ painted, ...await tasks(session, at) });
    } finally {
      await session.close();
    }
  };
  try {
    for (let i = 0; i < runs; i++) {
      await visit(base, results.program);
      await visit(other, results.versus);
    }
  } finally {
    await server.stop();
  }
  const m = (which, field) => median(results[which].map(r => r[field]));
  for (const [field, what] of [['painted', 'first visit, main window on the page'], ['key', 'a key in a field, page task time'],
                               ['calculation', 'a calculation, page task time'],
                               ...(familyOf(kind) === 'chromium' ? [['keyTask', 'a key in a field, Chromium\'s task time'],
                                                                  ['calculationTask', 'a calculation, Chromium\'s task time']] : [])])
    console.log(`${kind} ${what}: ${m('program', field).toFixed(1)} ms against ${m('versus', field).toFixed(1)} ms: `
                + `${(m('program', field) / m('versus', field)).toFixed(2)}x (medians of ${runs})`);
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const mounts = { tests: buildDir, floor: path.join(buildDir, 'floor') };
  if (process.env.QUBRA_WEB_VERSUS)
    mounts.versus = path.join(process.env.QUBRA_WEB_VERSUS, 'dist');
  const serveFolder = folder => serve(folder, Number(port), mounts);
  for (const kind of browsers) {
    if (mode === 'tables') {
      const server = await serveFolder(dist);
      const session = await launch(kind, large.width, large.height);
      console.log(`---- ${session.name} ${await session.version()}`);
      try {
        await tables(session);
      } finally {
        await session.close();
        await server.stop();
      }
    } else if (mode === 'page') {
      await pageTest(kind, serveFolder);
    } else if (mode === 'shots') {
      await shots(kind, serveFolder);
    } else if (mode === 'bench') {
      await bench(kind, serveFolder, Number(process.env.QUBRA_WEB_RUNS || 7));
    } else if (mode === 'versus') {
      await versus(kind, serveFolder, Number(process.env.QUBRA_WEB_RUNS || 7));
    } else {
      throw new Error('unknown mode ' + mode);
    }
  }
}

main().catch(error => {
  console.error(error.message);
  process.exit(1);
});

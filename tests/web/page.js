// Where things are on the page and how a test looks at them (part of the
// page test, tests/web/run.js): the places of the controls in the program's
// windows, the page's layout for a page size as web/page/fit.js lays it out,
// pixels of screenshots, and the steps several checks share (the program
// shown, the about box closed, a height typed and calculated).
const fs = require('fs');
const { decodePng, sleep } = require('./browser.js');

function check(condition, what) {
  if (!condition)
    throw new Error('FAILED: ' + what);
  console.log('ok   ' + what);
}

const median = list => {
  const v = [...list].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

// The page of CSS size the page test starts at: the window at 100 %.
const large = { width: 1280, height: 900 };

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

// The page's layout for a page size, as web/page/fit.js lays it out: the scale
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
  const place = at.inMain(places.background);
  await until('the main window', 90000, async () => {
    // Where the page scrolls, the place looked at is brought into view once
    // the page has laid its desktop out (a screenshot beyond the page's edge
    // has no pixels).
    if (at.scrolls) {
      const [x, y] = await onPage(page, place);
      if (x < 0 || y < 0 || x >= page.width || y >= page.height)
        return false;
    }
    const asked = Date.now();
    const colour = await pixel(page, place);
    seen = (asked + Date.now()) / 2;
    return sameColour(colour, windowFace, 2);
  });
  return seen - origin;
}

async function openPage(page, url) {
  await page.goto(url);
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

module.exports = {
  check, median, large, mainSize, frame, frameSize, places, aboutBox, resultsChoice, windowFace, lime,
  expectedFirstLine, layout, onPage, revealed, sameColour, pixel, colourShare, until, mainWindowShown, openPage,
  save, isTitleBar, resizePage, aboutBoxTitle, closeAboutBox, typeHeightAndCalculate, running,
};

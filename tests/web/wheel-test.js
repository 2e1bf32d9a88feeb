// The wheel on the page (part of the page test, tests/web/run.js). Where the
// window is larger than the page (a small page, a page zoomed in), a notch
// over the program scrolls the page, down and back up (and sideways), by the
// browser's own doing, and changes nothing in the program: over the drawing,
// over the product box the user is not in, over the tab row, and over the
// window under the modal about box. "РАССЧИТАТЬ", scrolled to by the wheel,
// is clicked and calculates. The program keeps the notches over the box the
// user is in (the product steps), over and beside an open list, and over
// the report's text, which scrolls; with Ctrl a notch is the browser's (its
// zoom), even over the box the user is in. Where the window fits the page,
// a notch moves nothing, and where the page scales the window, the box the
// user is in still takes its notch.
const { launch, sleep } = require('./browser.js');
const { byName: el, activate, activateByText } = require('./elements.js');
const { places, lime } = require('./page.js');
const { load } = require('./zoom-test.js');

// Zoom as in zoom-test.js: a page of the CSS size divided by the zoom, at
// a device pixel ratio of the zoom.
const pages = [
  { name: '1024x600 page', tag: '1024x600', width: 1024, height: 600, zoom: 1, scrolls: true },
  { name: '1366x657 laptop page at 200 %', tag: '1366x657-200', width: 1366, height: 657, zoom: 2, scrolls: true },
  { name: '1366x657 laptop page at 100 %', tag: '1366x657', width: 1366, height: 657, zoom: 1, scrolls: false },
];
const firstTab = 'Несущая способность глухой однослойной стены с вертикальной нагрузкой';
const secondTab = 'Нагружение стены сосредоточенной силой';
const signs = Object.keys(places.signs);

// From the page's first script on: every wheel event (whether the program
// took it is its defaultPrevented once it has been handled) and every
// scroll of the page, so that a notch is waited for until the page is still.
function wheelWatched() {
  window.qubraWheels = [];
  window.qubraScrolls = [];
  window.addEventListener('wheel', event => window.qubraWheels.push(event), { capture: true, passive: true });
  window.addEventListener('scroll', () => window.qubraScrolls.push(scrollY), { passive: true });
}

// What the wheel may change, and where the page is.
const state = page => page.evaluate((box, tab) => {
  const text = document.querySelector(box);
  const own = text && text.firstChild && text.firstChild.nodeType === Node.TEXT_NODE ? text.firstChild.data : null;
  const chosen = [...document.querySelectorAll(tab)].find(t => t.getAttribute('aria-selected') === 'true');
  return { product: own, tab: chosen ? chosen.textContent : null, focus: document.activeElement && document.activeElement.dataset.name,
           x: scrollX, y: scrollY };
}, el('TKComboBox'), '#access [role="tab"]');

// What is seen of an element (by its object name, or a tab by its text), in
// the viewport's CSS pixels; null where hardly any of it is seen.
const seenOf = (page, name, tab) => page.evaluate((selector, tab) => {
  const e = tab ? [...document.querySelectorAll(selector)].find(t => t.textContent === tab) : document.querySelector(selector);
  if (!e)
    return null;
  const r = e.getBoundingClientRect(), d = document.documentElement;
  const left = Math.ceil(Math.max(r.left, 0)), right = Math.floor(Math.min(r.right, d.clientWidth));
  const top = Math.ceil(Math.max(r.top, 0)), bottom = Math.floor(Math.min(r.bottom, d.clientHeight));
  return right - left >= 4 && bottom - top >= 4 ? { x: left, y: top, width: right - left, height: bottom - top } : null;
}, tab ? '#access [role="tab"]' : el(name), tab);

// The middle of what is seen of it.
const pointOver = async (page, name, tab) => {
  const r = await seenOf(page, name, tab);
  return r && [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
};

// Whether an element is seen whole.
const wholly = (page, name) => page.evaluate(s => {
  const r = document.querySelector(s).getBoundingClientRect(), d = document.documentElement;
  return r.left >= 0 && r.top >= 0 && r.right <= d.clientWidth && r.bottom <= d.clientHeight;
}, el(name));

// One notch of the wheel at a point of what is seen, down or up (or with
// `sideways`, right or left), with Ctrl held where asked. Once the page is
// still: the program's state, and whether the notch was left to the page
// (the program did not take it).
async function notch(page, at, direction, { ctrl = false, sideways = false } = {}) {
  await page.page.mouse.move(...at);
  await page.evaluate('window.qubraWheels = []; window.qubraScrolls = []');
  if (ctrl)
    await page.page.keyboard.down('Control');
  await page.page.mouse.wheel(sideways ? { deltaX: 100 * direction } : { deltaY: 100 * direction });
  if (ctrl)
    await page.page.keyboard.up('Control');
  let last = null;
  for (let still = 0, i = 0; still < 8 && i < 80; i++) {
    await sleep(50);
    const now = await page.evaluate('[scrollX, scrollY, window.qubraScrolls.length].join()');
    still = now === last ? still + 1 : 0;
    last = now;
  }
  const wheels = await page.evaluate('window.qubraWheels.map(e => e.defaultPrevented)');
  return { ...await state(page), left: wheels.length > 0 && !wheels.some(Boolean) };
}

// Notches down over an element until another one is seen whole.
async function wheelUntil(page, over, name, most = 12) {
  for (let i = 0; i < most && !await wholly(page, name); i++) {
    const at = await pointOver(page, over);
    if (!at)
      return false;
    await notch(page, at, 1);
  }
  return wholly(page, name);
}

// The share of lime pixels in what is seen of an element.
async function limeShare(page, name, colourShare) {
  await page.evaluate(s => document.querySelector(s).scrollIntoView({ block: 'center', inline: 'center' }), el(name));
  await sleep(300);
  const r = await page.evaluate(s => {
    const b = document.querySelector(s).getBoundingClientRect();
    return [b.left + scrollX, b.top + scrollY, b.width, b.height];
  }, el(name));
  return colourShare(page, [Math.ceil(r[0]), Math.ceil(r[1])], [Math.max(4, Math.floor(r[2]) - 1), Math.max(4, Math.floor(r[3]) - 1)], lime);
}

// The page scrolls by the wheel wherever the program leaves it a notch.
async function scrollsPath(session, p, base, check, outDir, save, colourShare) {
  const { page } = session;
  const what = p.name;
  await page.goto(base);
  await page.until(`!!document.querySelector('${el('OKButton')}')`, 90000, 'the about box as an element');
  await sleep(800);
  check(await page.evaluate('document.documentElement.scrollHeight > innerHeight'), `${what}: the page scrolls`);
  // Under the modal about box, a notch over the window scrolls the page all
  // the same.
  const under = await pointOver(page, 'KVImage');
  const downUnder = await notch(page, under, 1);
  const upUnder = await notch(page, under, -1);
  check(downUnder.y > 0 && downUnder.left && upUnder.y === 0 && upUnder.left,
        `${what}: with the modal about box open, a notch over the window under it scrolls the page down (${downUnder.y}) and back up`);
  await page.click(...await pointOver(page, 'OKButton'));
  await page.until(`!document.querySelector('${el('OKButton')}')`, 10000, 'the about box to close');
  await sleep(300);
  const start = await state(page);
  check(start.y === 0 && start.product === 'Mestro 250' && start.tab === firstTab && start.focus === 'hEdit',
        `${what}: the about box closes on its OK, clicked; the focus in the height field`);
  await save(page, `${outDir}/${session.kind}-wheel-${p.tag}-before.png`);

  // Over the drawing, the product box and a tab: the page moves, the program
  // does not.
  for (const [over, tab] of [['KVImage'], ['TKComboBox'], [null, secondTab]]) {
    const at = await pointOver(page, over, tab);
    const down = await notch(page, at, 1);
    if (over === 'KVImage')
      await save(page, `${outDir}/${session.kind}-wheel-${p.tag}-after.png`);
    const up = await notch(page, at, -1);
    const kept = [down, up].every(s => s.product === 'Mestro 250' && s.tab === firstTab && s.focus === 'hEdit');
    check(down.y > 0 && down.left && up.y === 0 && up.left && kept,
          `${what}: a notch over ${tab ? `the tab "${tab}"` : over} scrolls the page down (to ${down.y}) `
          + `and back up (${up.y}), changing nothing (${down.product}, the first tab, the focus in the height field)`);
  }
  if (p.zoom > 1) {
    const at = await pointOver(page, 'KVImage');
    const right = await notch(page, at, 1, { sideways: true });
    const back = await notch(page, at, -1, { sideways: true });
    check(right.x > 0 && back.x === 0, `${what}: a sideways notch scrolls the page right (${right.x}) and back`);
  }

  await focusedKeeps(session, what, check);

  // "РАССЧИТАТЬ", below the page's edge, scrolled to by the wheel over the
  // drawing; clicked, it calculates (the product stepped there and back
  // above withdrew the results).
  check(!await wholly(page, 'Button1') && !await page.evaluate(s => !!document.querySelector(s), el(signs[3])),
        `${what}: "РАССЧИТАТЬ" is below the page's edge and the results are withdrawn`);
  check(await wheelUntil(page, 'KVImage', 'Button1'), `${what}: the wheel over the drawing brings "РАССЧИТАТЬ" into view (scrolled to ${(await state(page)).y})`);
  await save(page, `${outDir}/${session.kind}-wheel-${p.tag}-button.png`);
  await page.click(...await pointOver(page, 'Button1'));
  await page.until(`!!document.querySelector('${el(signs[3])}')`, 5000, 'the results');
  await sleep(500);
  for (const sign of signs) {
    const share = await limeShare(page, sign, colourShare);
    check(share > 0.3, `${what}: "РАССЧИТАТЬ" turns ${sign} green (${(share * 100).toFixed(0)} % lime)`);
  }

  // The report's text scrolls under the wheel; the page stays.
  await reportKeeps(session, what, check);
}

// The box the user is in keeps the wheel, and so does its open list; with
// Ctrl the notch is the browser's.
async function focusedKeeps(session, what, check) {
  const { page } = session;
  const box = await pointOver(page, 'TKComboBox');
  await page.click(...box);
  await page.until(`document.querySelector('${el('TKComboBox')}').getAttribute('aria-expanded') === 'true'`, 5000, 'the open list');
  await sleep(300);
  const list = await notch(page, [box[0], box[1] + 40], 1);
  const outside = await notch(page, await pointOver(page, 'KVImage'), 1);
  check(!list.left && !outside.left && list.y === 0 && outside.y === 0 && list.product === 'Mestro 250' && outside.product === 'Mestro 250',
        `${what}: with the list open, a notch over it or beside it moves nothing`);
  await page.key('Escape');
  await page.until(`document.activeElement && document.activeElement.dataset.name === 'TKComboBox'`, 5000, 'the focus on the product box');
  await sleep(300);
  const down = await notch(page, box, 1);
  const up = await notch(page, box, -1);
  check(down.product === 'Mestro 300' && up.product === 'Mestro 250' && !down.left && !up.left && down.y === 0 && up.y === 0,
        `${what}: over the product box the user is in, a notch steps the product (${down.product}, back to ${up.product}) and the page stays`);
  // Firefox zooms the page (and back, by a notch the other way); Chromium
  // driven over its protocol does not zoom for the wheel.
  const firefox = session.family === 'firefox';
  const width = await page.evaluate('innerWidth');
  const ctrl = await notch(page, box, -1, { ctrl: true });
  const zoom = width / await page.evaluate('innerWidth');
  if (firefox)
    await notch(page, await pointOver(page, 'TKComboBox'), 1, { ctrl: true });
  check(ctrl.product === 'Mestro 250' && ctrl.left && (!firefox || zoom > 1.05),
        `${what}: with Ctrl, a notch over it is left to the browser${firefox ? `, which zooms the page in (${(zoom * 100).toFixed(0)} %)` : ''}, and the product stays`);
  await page.until(`innerWidth === ${width}`, 5000, 'the page\'s zoom back');
  await page.evaluate('scrollTo(0, 0)');
  await sleep(300);
}

async function reportKeeps(session, what, check) {
  const { page } = session;
  await activateByText(page, 'menuitem', 'Результаты');
  await activateByText(page, 'menuitem', 'Показать результаты ...');
  await activate(page, el('AVKYSKCheckBox'));
  await activate(page, el('KuvaButton'));
  await page.until(`!!document.querySelector('${el('RichEdit')}')`, 5000, 'the report');
  await sleep(500);
  if (!await seenOf(page, 'RichEdit')) {
    await page.evaluate(s => document.querySelector(s).scrollIntoView({ block: 'center' }), el('RichEdit'));
    await sleep(300);
  }
  const text = await seenOf(page, 'RichEdit');
  const at = await pointOver(page, 'RichEdit');
  const clip = async () => {
    const [x, y] = await page.evaluate('[scrollX, scrollY]');
    return page.screenshot({ x: text.x + x, y: text.y + y, width: text.width, height: text.height });
  };
  const before = await clip();
  const was = await state(page);
  const down = await notch(page, at, 1);
  const scrolled = !before.equals(await clip());
  const up = await notch(page, at, -1);
  check(scrolled && !down.left && !up.left && down.y === was.y && up.y === was.y && before.equals(await clip()),
        `${what}: a notch over the report's text scrolls the text down and back up, and the page stays`);
}

// Where the window fits the page, the page does not move; the box the user
// is in still takes its notch where the page scales the window.
async function fitsPath(session, p, base, check) {
  const { page } = session;
  const what = p.name;
  await load(session, base);
  for (const [over, tab] of [['KVImage'], ['TKComboBox'], [null, secondTab]]) {
    const s = await notch(page, await pointOver(page, over, tab), 1);
    check(s.y === 0 && s.x === 0 && s.product === 'Mestro 250' && s.tab === firstTab,
          `${what}: the page fits; a notch over ${tab ? `the tab "${tab}"` : over} moves nothing`);
  }
  const box = await pointOver(page, 'TKComboBox');
  await page.click(...box);
  await sleep(400);
  await page.key('Escape');
  await sleep(300);
  const down = await notch(page, box, 1);
  const up = await notch(page, box, -1);
  check(down.product === 'Mestro 300' && up.product === 'Mestro 250',
        `${what}: where the window is scaled to the page (${(await page.evaluate('window.qubraFit.scale')).toFixed(2)}), `
        + 'a notch over the product box the user is in steps the product and back');
}

async function wheelPath(kind, base, check, outDir, save, colourShare) {
  for (const p of pages) {
    const session = await launch(kind, p.width, p.height);
    try {
      await session.page.resize(Math.round(p.width / p.zoom), Math.round(p.height / p.zoom), { deviceScaleFactor: p.zoom });
      await session.page.preload(wheelWatched);
      if (p.scrolls)
        await scrollsPath(session, p, base, check, outDir, save, colourShare);
      else
        await fitsPath(session, p, base, check);
    } finally {
      await session.close();
    }
  }
}

module.exports = { wheelPath };

// The page enlarged and on a phone (part of the page test, tests/web/run.js):
// the program's text as large as the browser's zoom asks for, the page
// scrolling to every Tab stop where the enlarged window does not fit it,
// clicks and taps landing on their controls; a phone's pinch drawn sharp, its
// keyboard of digits for the number fields.
const puppeteer = require('puppeteer-core');
const { launch, decodePng, sleep } = require('./browser.js');
const { byName: el } = require('./elements.js');

const windowFace = [239, 239, 239];

// Zoom Z of the browser, as a page of the CSS size divided by Z at a device
// pixel ratio of Z; a phone, as Chromium's emulation of it.
const pages = [
  { name: '1366x657 laptop page at 100 %', width: 1366, height: 657, zoom: 1 },
  { name: '1366x657 laptop page at 200 %', width: 1366, height: 657, zoom: 2, of: '1366x657 laptop page at 100 %' },
  { name: '1920x960 page at 100 %', width: 1920, height: 960, zoom: 1 },
  { name: '1920x960 page at 200 %', width: 1920, height: 960, zoom: 2, of: '1920x960 page at 100 %' },
  { name: '1920x960 page at 300 %', width: 1920, height: 960, zoom: 3, of: '1920x960 page at 100 %' },
];
const phones = ['iPhone 13', 'iPhone 13 landscape'];

// The first tab's stops after the height field, as Tab walks them.
const firstTabStops = ['LEdit', 'rooEdit', 'TKComboBox', 'ArvutPageControl', 'PvldEdit', 'evlEdit', 'PydEdit',
                       'eyEdit', 'qtdEdit', 'Button1', 'LhLabel6', 'Msd1Label1', 'eLabel2', 'KTingLabel1',
                       'MsdmLabel1', 'eLabel4', 'KTingLabel2', 'Msd2Label1', 'eLabel6', 'KTingLabel3'];

// An element's box on the screen, in CSS pixels of the visual viewport, and
// whether it lies inside what is seen.
async function seen(page, name, by = 'name') {
  return page.evaluate(s => {
    const e = document.querySelector(s);
    if (!e)
      return null;
    const r = e.getBoundingClientRect();
    const v = window.visualViewport || { offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight, scale: 1 };
    const box = { x: (r.left - v.offsetLeft) * v.scale, y: (r.top - v.offsetTop) * v.scale,
                  width: r.width * v.scale, height: r.height * v.scale };
    // Whole, or where it is larger than what is seen (a tab's caption wider
    // than a phone), over all of it.
    const fits = (from, size, room) => (from >= -1 && from + size <= room + 1) || (size > room && from <= 1 && from + size >= room - 1);
    const inside = fits(box.x, box.width, v.width * v.scale) && fits(box.y, box.height, v.height * v.scale);
    return { ...box, inside };
  }, `#access [data-${by}="${name}"]`);
}

// The ink of a label's text on the window's face, in device pixels: the
// width from its first dark pixel to its last.
async function inkWidth(page, name) {
  await page.evaluate(s => document.querySelector(s).scrollIntoView({ block: 'center', inline: 'center' }), el(name));
  await sleep(300);
  const r = await page.evaluate(s => {
    const b = document.querySelector(s).getBoundingClientRect();
    return { x: b.left, y: b.top, width: b.width, height: b.height };
  }, el(name));
  const shot = decodePng(await page.screenshot({ x: Math.max(0, r.x - 2), y: Math.max(0, r.y), width: r.width + 4, height: r.height }));
  let first = -1, last = -1;
  for (let x = 0; x < shot.width; x++)
    for (let y = 0; y < shot.height; y++) {
      const [red, green, blue] = shot.at(x, y);
      if ((red + green + blue) / 3 < 110) {
        if (first < 0)
          first = x;
        last = x;
        break;
      }
    }
  return first < 0 ? 0 : last - first + 1;
}

// How blurred the text is: the mean length, in device pixels, of the runs of
// half-tone pixels across the strokes of a label's text. Drawn at the
// screen's density a stroke's edge is a pixel or so; magnified 2.5 times as a
// picture, two and more.
async function edgeWidth(page, name) {
  // What is seen, at the screen's own pixels, and the label's part of it.
  const shot = decodePng(await page.screenshot());
  const r = await page.evaluate(s => {
    const b = document.querySelector(s).getBoundingClientRect();
    const v = window.visualViewport, k = v.scale * window.qubraFit.realRatio;
    return { x: Math.round((b.left - v.offsetLeft) * k), y: Math.round((b.top - v.offsetTop) * k),
             width: Math.round(b.width * k), height: Math.round(b.height * k) };
  }, el(name));
  let runs = 0, total = 0;
  for (let y = Math.max(0, r.y); y < Math.min(shot.height, r.y + r.height); y++) {
    let run = 0;
    for (let x = Math.max(0, r.x); x < Math.min(shot.width, r.x + r.width); x++) {
      const l = shot.at(x, y).reduce((a, b) => a + b, 0) / 3;
      if (l > 40 && l < 200) {
        run++;
      } else if (run > 0) {
        runs++;
        total += run;
        run = 0;
      }
    }
  }
  return runs ? total / runs : 0;
}

// Fingers put down at `from` and moved in steps to `to`, then lifted: one
// finger drags, two pinch (by the ratio of their distances).
async function touchPath(cdp, from, to, steps = 12) {
  const at = t => from.map(([x, y], i) => ({ x: Math.round(x + (to[i][0] - x) * t), y: Math.round(y + (to[i][1] - y) * t), id: i }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let i = 1; i <= steps; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(i / steps) });
    await sleep(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function load(session, base) {
  const { page } = session;
  await page.goto(base);
  await page.until(`!!document.querySelector('${el('OKButton')}')`, 90000, 'the about box as an element');
  await sleep(500);
  await page.key('Enter');
  await page.until(`!document.querySelector('${el('OKButton')}')`, 10000, 'the about box to close');
  await sleep(300);
}

// Tab from the height field through the first tab: each stop in view whole.
async function tabStopsInView(session, check, what) {
  const { page } = session;
  await page.evaluate(s => document.querySelector(s).focus(), el('hEdit'));
  await sleep(200);
  const out = [];
  for (const stop of firstTabStops) {
    await page.key('Tab');
    await sleep(150);
    // The tab row stands for its tab, which takes the page's focus.
    const name = await page.evaluate(() => {
      const e = document.activeElement;
      if (e && e.getAttribute('role') === 'tab')
        e.dataset.stop = 'ArvutPageControl';
      return e && (e.dataset.stop || e.dataset.name);
    });
    const box = await seen(page, name, name === 'ArvutPageControl' ? 'stop' : 'name');
    if (name !== stop || !box || !box.inside)
      out.push(`${stop}: focus on ${name}${box ? (box.inside ? '' : ' out of view') : ''}`);
  }
  for (const o of out)
    console.log('     ' + o);
  check(out.length === 0, `${what}: Tab reaches the first tab's ${firstTabStops.length} stops, each in view whole`);
}

async function clickLands(session, check, what, touch) {
  const { page } = session;
  await page.evaluate(s => document.querySelector(s).scrollIntoView({ block: 'center', inline: 'center' }), el('LEdit'));
  await sleep(300);
  const box = await seen(page, 'LEdit');
  const at = [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
  if (touch)
    await page.page.touchscreen.tap(...at);
  else
    await page.click(...at);
  await sleep(400);
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.dataset.name);
  check(focused === 'LEdit', `${what}: a ${touch ? 'tap' : 'click'} on the wall length field gives it the focus (${focused})`);
}

async function zoomPath(kind, base, check) {
  const widths = {};
  for (const p of pages) {
    const session = await launch(kind, p.width, p.height);
    try {
      await session.page.resize(Math.round(p.width / p.zoom), Math.round(p.height / p.zoom), { deviceScaleFactor: p.zoom });
      await load(session, base);
      const width = await inkWidth(session.page, 'hLabel');
      widths[p.name] = width;
      if (p.of) {
        const ratio = width / widths[p.of] / p.zoom;
        check(ratio >= 0.9 && ratio <= 1.1,
              `${p.name}: the text is ${(width / widths[p.of]).toFixed(2)} times as wide as at 100 % (${width} device pixels)`);
      } else {
        console.log(`     ${p.name}: "Высота стены h =" is ${width} device pixels wide`);
      }
      await tabStopsInView(session, check, p.name);
      await clickLands(session, check, p.name, false);
      if (p.zoom === 1 && p.width === 1366)
        check(await session.page.evaluate('window.qubraFit.scale') < 1
              && await session.page.evaluate('document.documentElement.scrollHeight <= innerHeight'),
              `${p.name}: the window is scaled down a little to fit the page whole, as before`);
    } finally {
      await session.close();
    }
  }
}

async function phonePath(kind, base, check, outDir, save, layout) {
  for (const name of phones) {
    const device = puppeteer.KnownDevices[name];
    const session = await launch(kind, device.viewport.width, device.viewport.height);
    try {
      const { page } = session;
      await page.page.emulate(device);
      await load(session, base);
      // As seen: the CSS pixels at the page's zoom (a phone's browser would
      // zoom a page wider than its screen out to fit, 0.46).
      const text = await page.evaluate(() => {
        const b = document.querySelector('#access [data-name="hEdit"]').getBoundingClientRect();
        return b.height / 20 * 11 * window.visualViewport.scale;
      });
      check(Math.abs(text - 11) < 0.1, `${name}: the design text shows at ${text.toFixed(1)} CSS pixels (the design's 11)`);
      await save(page, `${outDir}/chromium-${name.replace(/ /g, '-')}-start.png`);
      // A one-finger drag pans the page.
      const before = await page.evaluate('[scrollX, scrollY]');
      const cdp = await page.page.createCDPSession();
      const [vw, vh] = [device.viewport.width, device.viewport.height];
      await sleep(1000);
      // Along the diagonal: a drag that is mostly along one axis keeps to
      // that axis, and a phone's page may scroll along the other only.
      const [dx, dy] = [Math.round(vw * 0.7), Math.round(vh * 0.7)];
      const d = Math.min(vw, vh) * 0.4;
      await touchPath(cdp, [[dx, dy]], [[Math.round(dx - d), Math.round(dy - d)]]);
      await sleep(800);
      const after = await page.evaluate('[scrollX, scrollY]');
      check(after[0] !== before[0] || after[1] !== before[1], `${name}: a one-finger drag pans the window (${before} -> ${after})`);
      await save(page, `${outDir}/chromium-${name.replace(/ /g, '-')}-panned.png`);
      await tabStopsInView(session, check, name);
      await clickLands(session, check, name, true);
      // The height field: the keyboard of digits, and digits typed there.
      await page.evaluate(s => document.querySelector(s).scrollIntoView({ block: 'center', inline: 'center' }), el('hEdit'));
      await sleep(300);
      const h = await seen(page, 'hEdit');
      await page.page.touchscreen.tap(Math.round(h.x + h.width - 3), Math.round(h.y + h.height / 2));
      await sleep(400);
      const asks = await page.evaluate(() => [document.activeElement.dataset.name, document.activeElement.inputMode]);
      check(asks[0] === 'hEdit' && asks[1] === 'numeric', `${name}: a tap on the height field focuses it, asking for the keyboard of digits (${asks})`);
      await page.key('Backspace');
      await page.page.keyboard.sendCharacter('5');
      await sleep(400);
      const typed = await page.evaluate(s => document.querySelector(s).value, el('hEdit'));
      check(typed === '3005', `${name}: a digit from the phone's keyboard reaches the field as a key does (${typed})`);
      await page.page.keyboard.sendCharacter('x');
      await sleep(300);
      check(await page.evaluate(s => document.querySelector(s).value, el('hEdit')) === typed,
            `${name}: a letter from the phone's keyboard is refused as a key is`);
      if (name === 'iPhone 13') {
        // Pinched over the height field with two fingers: the program
        // follows the pinch and draws at the screen's density times it.
        const sharpAt1 = await edgeWidth(page, 'hLabel');
        const l = await seen(page, 'hLabel');
        const [cx, cy] = [Math.round(l.x + l.width / 2), Math.round(l.y + l.height / 2)];
        await touchPath(cdp, [[cx - 60, cy], [cx + 60, cy]], [[cx - 90, cy], [cx + 90, cy]], 20);
        await page.until('window.visualViewport.scale > 1.3 && window.qubraFit.pinch > 1.3', 10000, 'the pinch');
        check(true, `${name}: two fingers pinch the page (${(await page.evaluate('visualViewport.scale')).toFixed(2)} times), and the program follows`);
        // Then exactly 2.5 (the DevTools protocol's page scale).
        await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2.5 });
        await page.until('Math.abs(window.visualViewport.scale - 2.5) < 0.01 && Math.abs(window.qubraFit.pinch - 2.5) < 0.01', 10000, 'the pinch to 2.5');
        await sleep(800);
        await page.evaluate(s => document.querySelector(s).scrollIntoView({ block: 'center', inline: 'start' }), el('hLabel'));
        await sleep(800);
        // The canvas's pixels against the screen's pixels it covers.
        const density = await page.evaluate(() => {
          const c = document.getElementById('screen');
          const seenWidth = parseFloat(c.style.width) * window.qubraFit.scale * window.visualViewport.scale;
          return c.width / (seenWidth * window.qubraFit.realRatio);
        });
        check(Math.abs(density - 1) < 0.02,
              `${name} pinched to 2.5: the program draws ${density.toFixed(2)} of its pixels per pixel of the screen`);
        const sharpAt25 = await edgeWidth(page, 'hLabel');
        check(sharpAt25 > 0 && sharpAt25 < 1.5 * sharpAt1,
              `${name} pinched to 2.5: the text's edges are as sharp as unpinched (half-tone runs of ${sharpAt25.toFixed(2)} pixels, ${sharpAt1.toFixed(2)} unpinched; a picture magnified 2.5 times has them 2.5 times as long)`);
        await save(page, `${outDir}/chromium-iPhone-13-pinched.png`);
        const f = await seen(page, 'LEdit');
        if (f && f.inside) {
          await page.page.touchscreen.tap(Math.round(f.x + f.width / 2), Math.round(f.y + f.height / 2));
          await sleep(400);
          const focused = await page.evaluate(() => document.activeElement.dataset.name);
          check(focused === 'LEdit', `${name} pinched to 2.5: a tap on the wall length field gives it the focus (${focused})`);
        }
        // Turned: the window is fitted to the turned page anew.
        await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1 });
        const turned = puppeteer.KnownDevices['iPhone 13 landscape'];
        await page.page.emulate(turned);
        const at = layout(turned.viewport.width, turned.viewport.height);
        await page.until(`window.qubraFit.desktop.width === ${at.desktop[0]} && window.qubraFit.pinch === 1`,
                         10000, 'the fit to the turned phone');
        await sleep(800);
        const main = await page.evaluate(() => {
          const b = document.querySelector('#access main').getBoundingClientRect();
          return { left: b.left + scrollX, top: b.top + scrollY, width: b.width };
        });
        check(Math.abs(main.left - at.inMain([0, 0])[0]) <= 1 && main.width === 835,
              `${name} turned: the window is fitted anew to the turned page (at ${main.left.toFixed(0)}, ${main.top.toFixed(0)})`);
        // The height typed above withdrew the results: calculated again
        // (a double tap on "РАССЧИТАТЬ" as a screen reader presses it), they
        // are Tab stops again.
        await page.evaluate(s => document.querySelector(s).click(), el('Button1'));
        await page.until(`!!document.querySelector('${el('KTingLabel3')}')`, 5000, 'the results again');
        await tabStopsInView(session, check, `${name} turned`);
      }
      await cdp.detach();
    } finally {
      await session.close();
    }
  }
}

module.exports = { zoomPath, phonePath, load };

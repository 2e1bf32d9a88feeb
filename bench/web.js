// The browser build's start and interaction times (bash bench/web.sh): on
// demand only, never as a test.
//   node bench/web.js BUILD-DIR OUT-DIR PORT MODE [BROWSER...]
// The page is served from BUILD-DIR/dist, the floor from BUILD-DIR/floor under
// /floor/, another build's page (QUBRA_WEB_VERSUS, its build folder) under
// /versus/. MODE is one of:
// bench   the time from navigation until the main window is on the page, and
//         the floor's beside it where it is built (QUBRA_WEB_FLOOR_CONTROLS
//         gives its control count)
// versus  this build against another, side by side: the first visit, and the
//         page's task time of a key in a field and of a calculation
// BROWSER is a kind of tests/web/browser.js (default: chromium and firefox).
// The browser driver and the page's layout are the page test's.
const fs = require('fs');
const path = require('path');
const { launch, sleep, familyOf } = require('../tests/web/browser.js');
const { serve } = require('../tests/web/serve.js');
const { median, large, places, layout, mainWindowShown, save } = require('../tests/web/page.js');

const [buildDir, outDir, port, mode, ...chosen] = process.argv.slice(2);
const browsers = chosen.length ? chosen : ['chromium', 'firefox'];

// A visit for the benchmark: the time is the page's own, of the animation
// frame that puts the program's first painting of the main window on the
// page; the main window's face is then checked on a screenshot. (Screenshots
// taken while the program starts each cost the browser a frame of the busy
// page, and a first one waits for the page's current work.)
async function benchVisit(page, url, base) {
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
async function bench(kind, { base, elsewhere, buildDir, dist, outDir, serveFolder }, runs) {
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
      const visit = await benchVisit(session.page, url, base);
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
        repeat.push(await benchVisit(page, base, base));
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
async function versus(kind, { base, elsewhere, dist, serveFolder }, runs) {
  const server = await serveFolder(dist);
  const other = `${base}versus/`;
  const results = { program: [], versus: [] };
  const visit = async (url, into) => {
    const session = await launch(kind, large.width, large.height);
    try {
      await session.page.preload(busyWatched);
      await session.page.goto(elsewhere);
      const { painted } = await benchVisit(session.page, url, base);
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
  const mounts = { floor: path.join(buildDir, 'floor') };
  if (process.env.QUBRA_WEB_VERSUS)
    mounts.versus = path.join(process.env.QUBRA_WEB_VERSUS, 'dist');
  const base = `http://127.0.0.1:${port}/`;
  const context = {
    base, buildDir, dist: path.join(buildDir, 'dist'), outDir,
    // Another site (the same server under another name).
    elsewhere: `http://localhost:${port}/elsewhere`,
    serveFolder: folder => serve(folder, Number(port), mounts),
  };
  const runs = Number(process.env.QUBRA_WEB_RUNS || 7);
  for (const kind of browsers) {
    if (mode === 'bench')
      await bench(kind, context, runs);
    else if (mode === 'versus')
      await versus(kind, context, runs);
    else
      throw new Error('unknown mode ' + mode);
  }
}

main().catch(error => {
  console.error(error.message);
  process.exit(1);
});

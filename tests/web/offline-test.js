// Offline and the update (part of the page test, tests/web/run.js): after one
// visit the page starts without the network from the service worker's cache;
// a new build served later takes over on the next visit, which deletes the
// old cache, and the visit after runs it.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { check, layout, mainWindowShown, closeAboutBox, typeHeightAndCalculate, running, save } = require('./page.js');

// After one visit the page starts without the network.
async function offlinePath(session, server, { base, outDir }) {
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
async function updatePath(session, serveFolder, { dist }) {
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

module.exports = { offlinePath, updatePath };

// The browser build checked in real browsers (scripts/web.sh test), each as a
// person has it (tests/web/browser.js): Chromium headless and in a window,
// where it has no WebGL; Firefox with WebGL and with WebGL switched off.
//   node tests/web/run.js BUILD-DIR OUT-DIR PORT MODE [BROWSER...]
// The page is served from BUILD-DIR/dist (what a web host gets), the test
// programs from BUILD-DIR under /tests/. MODE is one of:
// tables  the QtTest programs built for wasm (tables.js)
// page    the program's page, each part in a file of its own: the start and a
//         calculation (start-test.js), printing to a PDF (print-test.js), the
//         page's fit at smaller sizes (fit-test.js), the page as screen
//         readers meet it (access-test.js), its installability in Chromium
//         (install-test.js), the restart without the network and an update
//         (offline-test.js); zoomed in, and in Chromium on a phone
//         (zoom-test.js), the wheel (wheel-test.js), the download on a slow
//         link (start-test.js); in Firefox the page without WebAssembly
// shots   screenshots of the page at 1366x657 and 1024x600 into OUT-DIR, with a
//         field's context menu (shots.js)
// BROWSER is a kind of tests/web/browser.js: chromium, chromium-window,
// firefox, firefox-nowebgl (the page test's default: all four; the other
// modes': chromium and firefox). The benchmark has its own runner
// (bench/web.js).
const fs = require('fs');
const path = require('path');
const { launch, browsers: userBrowsers, familyOf } = require('./browser.js');
const { serve } = require('./serve.js');
const { check, large, layout, save, colourShare } = require('./page.js');
const { startPath, progressPath, withoutWebAssembly } = require('./start-test.js');
const { printPath } = require('./print-test.js');
const { fitPath } = require('./fit-test.js');
const { accessPath } = require('./access-test.js');
const { edgePath } = require('./edge-test.js');
const { installability } = require('./install-test.js');
const { offlinePath, updatePath } = require('./offline-test.js');
const { zoomPath, phonePath } = require('./zoom-test.js');
const { wheelPath } = require('./wheel-test.js');
const { tables } = require('./tables.js');
const { shots } = require('./shots.js');

const [buildDir, outDir, port, mode, ...chosen] = process.argv.slice(2);
const browsers = chosen.length ? chosen : mode === 'page' ? userBrowsers : ['chromium', 'firefox'];

// One browser of a kind with one page, through every part of the page test
// in turn; then the parts that start browsers of their own.
async function pageTest(kind, context) {
  const { base, dist, serveFolder } = context;
  const downloads = path.join(outDir, `${kind}-downloads`);
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads, { recursive: true });
  let server = await serveFolder(dist);
  const session = await launch(kind, large.width, large.height, { downloads });
  console.log(`---- ${session.name} ${await session.version()}`);
  try {
    await startPath(session, context);
    await printPath(session, { ...context, downloads });
    await fitPath(session);
    await session.page.resize(large.width, large.height);
    // Anew, as screen readers meet it.
    await session.page.goto(base);
    await accessPath(session, check);
    await edgePath(session, check);
    if (session.family === 'chromium')
      await installability(session);
    await offlinePath(session, server, context);
    await updatePath(session, serveFolder, context);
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
  // Zoomed in, the wheel, and in Chromium on a phone and on a slow link.
  server = await serveFolder(dist);
  try {
    await zoomPath(kind, base, check);
    await wheelPath(kind, base, check, outDir, save, colourShare);
    if (familyOf(kind) === 'chromium') {
      await phonePath(kind, base, check, outDir, save, layout);
      await progressPath(kind, context);
    }
    if (kind === 'firefox')
      await withoutWebAssembly(context);
  } finally {
    await server.stop();
  }
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const serveFolder = folder => serve(folder, Number(port), { tests: buildDir });
  const context = { base: `http://127.0.0.1:${port}/`, buildDir, dist: path.join(buildDir, 'dist'), outDir, serveFolder };
  for (const kind of browsers) {
    if (mode === 'tables') {
      const server = await serveFolder(context.dist);
      const session = await launch(kind, large.width, large.height);
      console.log(`---- ${session.name} ${await session.version()}`);
      try {
        await tables(session, context);
      } finally {
        await session.close();
        await server.stop();
      }
    } else if (mode === 'page') {
      await pageTest(kind, context);
    } else if (mode === 'shots') {
      await shots(kind, context);
    } else {
      throw new Error('unknown mode ' + mode);
    }
  }
}

main().catch(error => {
  console.error(error.message);
  process.exit(1);
});

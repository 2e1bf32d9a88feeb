// Screenshots of the page (the shots mode of tests/web/run.js): the start, a
// calculation and a field's context menu at the page sizes of a 1366x768
// laptop and a small tablet.
const path = require('path');
const { launch, sleep } = require('./browser.js');
const { places, layout, onPage, openPage, save, typeHeightAndCalculate } = require('./page.js');

async function shots(kind, { base, dist, outDir, serveFolder }) {
  const server = await serveFolder(dist);
  try {
    for (const [width, height] of [[1366, 657], [1024, 600]]) {
      const session = await launch(kind, width, height);
      try {
        const { page } = session;
        const at = layout(width, height);
        await openPage(page, base);
        await sleep(2000);
        await save(page, path.join(outDir, `${kind}-${width}x${height}-start.png`));
        await page.key('Enter'); // the about box's OK
        await sleep(500);
        await typeHeightAndCalculate(page, at, '3800', `${width}x${height}`);
        await save(page, path.join(outDir, `${kind}-${width}x${height}-calculated.png`));
        // The height field's context menu, drawn by Qt in Russian.
        await page.contextClick(...await onPage(page, at.inMain(places.hEdit)));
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

module.exports = { shots };

// The page's fit (part of the page test, tests/web/run.js).
const { sleep } = require('./browser.js');
const { check, frameSize, places, windowFace, layout, revealed, sameColour, pixel, isTitleBar, resizePage,
        typeHeightAndCalculate, running } = require('./page.js');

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

module.exports = { fitPath };

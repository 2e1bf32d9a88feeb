// The program's window on a page of any size.
//
// The program draws on one canvas, its screen, and tells the page the size of
// its main window with the frame (qubraFit.setWindowSize). Where the page is
// large enough, the screen is the page and the window shows at 100 %. Where it
// is smaller, the screen is made larger than the page by the missing share and
// shown scaled down to the page (a CSS transform), while the program is told a
// device pixel ratio smaller by the same share: it lays the larger screen out
// at its own size but draws it at the page's pixel density, glyph by glyph,
// and nothing is scaled as a picture. Qt 6.4 paints at a ratio of 1 or more
// only; where the page's density times the share falls below 1 (plain screens
// of ratio 1), the program draws at a whole multiple of the page's density
// (twice, as a rule) and the browser averages each block of pixels down to
// one. A new page size (a turned tablet, a resized browser) fits it anew.
//
// Positions: pointer events, which carry the mouse, are read by the program in
// the canvas's own coordinates (offsetX), which the transform already maps.
// Wheel and touch events are read as distances from the canvas's corner on the
// page (clientX); they are scaled back here before the program sees them.
(function () {
  const canvas = document.getElementById('screen');
  const pixelRatio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  const realRatio = () => pixelRatio.get.call(window);
  let windowSize = null;
  let scale = 1;
  let oversample = 1; // device pixels drawn per device pixel of the page
  let width = 0, height = 0; // the screen in its own CSS pixels

  // The program reads the ratio from window.devicePixelRatio.
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true, enumerable: true,
    get: () => realRatio() * scale * oversample,
  });

  // The canvas's box before the transform, which the program takes for its
  // screen's size and place.
  const ownBox = canvas.getBoundingClientRect.bind(canvas);
  canvas.getBoundingClientRect = () => {
    const box = ownBox();
    return new DOMRect(box.left, box.top, width || box.width, height || box.height);
  };

  // Fits the screen to the page; true when that changed the screen.
  function fit() {
    const pageWidth = document.documentElement.clientWidth;
    const pageHeight = document.documentElement.clientHeight;
    const before = [width, height, scale, oversample].join();
    scale = windowSize ? Math.min(1, pageWidth / windowSize.width, pageHeight / windowSize.height) : 1;
    oversample = Math.max(1, Math.ceil(1 / (realRatio() * scale) - 1e-9));
    // A hair larger, so that the program's canvas, the screen's size times
    // the ratio, rounds down to the page's own pixels, not one below.
    width = pageWidth / scale + 1e-6;
    height = pageHeight / scale + 1e-6;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.style.transformOrigin = '0 0';
    canvas.style.transform = scale < 1 ? `scale(${scale})` : '';
    return before !== [width, height, scale, oversample].join();
  }

  // The program reads its screen anew on a resize of the page, which some
  // browsers tell it before the page has been fitted (the visual viewport's
  // resize first): after a change, it is told once more, after the current
  // event.
  function refit() {
    if (fit())
      setTimeout(() => window.dispatchEvent(new Event('resize')), 0);
  }

  // Distances on the page from the canvas's corner, in the screen's pixels.
  function unscale(event, points) {
    if (scale === 1)
      return;
    const box = ownBox();
    for (const point of points) {
      for (const [axis, origin] of [['clientX', box.left], ['clientY', box.top]]) {
        const value = origin + (point[axis] - origin) / scale;
        Object.defineProperty(point, axis, { configurable: true, value });
      }
    }
  }
  const touches = event => [...event.touches, ...event.changedTouches, ...event.targetTouches];
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    window.addEventListener(type, event => event.target === canvas && unscale(event, new Set(touches(event))), true);
  window.addEventListener('wheel', event => event.target === canvas && unscale(event, [event]),
                          { capture: true, passive: true });

  // Presses on the canvas, counted: only a press can start a drag of one of
  // the program's windows by its title bar, which the program does not see
  // as an event of its own (web/PageFit).
  let presses = 0;
  canvas.addEventListener('pointerdown', () => { presses++; }, true);

  // Registered before the program's own handlers.
  window.addEventListener('resize', refit);
  if (window.visualViewport)
    window.visualViewport.addEventListener('resize', refit);
  fit();

  window.qubraFit = {
    setWindowSize(windowWidth, windowHeight) {
      windowSize = { width: windowWidth, height: windowHeight };
      refit();
    },
    get scale() { return scale; },
    get oversample() { return oversample; },
    get presses() { return presses; },
  };
})();

// The program's window on a page of any size, at any zoom.
//
// The program draws on one canvas, its screen, and tells the page the size of
// its main window with the frame (qubraFit.setWindowSize). The program's
// pixels are laid out on the page at a scale: 1 where the page holds the
// window, and where it does not quite, a little less, down to 0.9, so that
// the whole window shows (a 1366 x 768 laptop's page, 0.94). Where even 0.9
// would not make it fit, the window shows at its full size and the page
// scrolls: a user who zooms the browser in gets the program's text as much
// larger as the zoom asks for (a fit that shrank the window to the page would
// take the zoom back). 0.9 is the least scale at which that holds to within
// a tenth on every screen.
//
// The program's desktop is then the page, or the window with its frame where
// that is larger (in the program's pixels); the window is centred on it. At
// rest the canvas covers the whole desktop and scrolls with the page as a
// picture would. Pinched on a phone (the browser's visual viewport scaled
// up), the canvas covers only what is seen, and the program draws it at the
// screen's density times the pinch: sharp, and no larger than the screen's
// own pixels. The program reads its screen's place and size from the
// canvas's box (getBoundingClientRect, as given here) and the pixel density
// from window.devicePixelRatio (as given here): the density of the page times
// the scale and the pinch. Qt 6.4 paints at a ratio of 1 or more only; where
// that product falls below 1 (plain screens of ratio 1 at a scale below 1),
// the program draws at a whole multiple of it (twice, as a rule) and the
// browser averages each block of pixels down to one.
//
// Touch: a one-finger drag pans the page and two fingers pinch it, as on any
// page; a tap is handed to the program as a click at its place (so it is
// never taken for a drag), and as the tap's own event, so that a field it
// focuses brings up the phone's keyboard (access.js).
//
// Positions: pointer events, which carry the mouse, are read by the program
// in the canvas's own coordinates (offsetX), which its transform already
// maps. Wheel events are read as distances from the canvas's corner as given
// here; they are mapped before the program sees them.
//
// The wheel and the touchpad: a notch that nothing under the pointer takes
// (what scrolls by itself, the report's text or an open list, and the box
// the user is in take theirs) goes on to the page, which scrolls by the
// browser's own doing where the window is larger than it. Ctrl with the
// wheel, and a touchpad's pinch, which browsers send as such, zoom the page
// and never reach the program. A sideways stroke at the page's edge does not
// go back in the browser's history, which would leave the program.
(function () {
  const canvas = document.getElementById('screen');
  const layer = document.getElementById('access');
  const pixelRatio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  const realRatio = () => pixelRatio.get.call(window);
  const viewport = window.visualViewport;
  const Least = 0.9;
  let windowSize = null;
  let scale = 1;
  let pinch = 1;
  let oversample = 1; // device pixels drawn per device pixel of the page
  let desktop = { width: 0, height: 0 }; // the program's desktop, in its pixels
  let screen = { x: 0, y: 0, width: 0, height: 0 }; // the part the canvas covers, in the program's pixels

  // The program reads the ratio from window.devicePixelRatio.
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true, enumerable: true,
    get: () => realRatio() * scale * pinch * oversample,
  });

  // The canvas's box as the program takes it: its screen's place on the
  // desktop and its size, in the program's pixels.
  const ownBox = canvas.getBoundingClientRect.bind(canvas);
  canvas.getBoundingClientRect = () => {
    const body = document.body.getBoundingClientRect();
    return new DOMRect(body.left + screen.x, body.top + screen.y, screen.width, screen.height);
  };

  const pageSize = () => ({ width: document.documentElement.clientWidth, height: document.documentElement.clientHeight });

  // The pinch up to which the program draws sharp: each of its windows is
  // painted whole into a picture of its own at the pixel ratio, in the
  // program's memory, and 8192 pixels a side is all that is asked of it
  // (some 40 million pixels for the main window). Beyond that the picture
  // is magnified.
  function sharpest() {
    const most = 8192;
    const side = windowSize ? Math.max(windowSize.width, windowSize.height) : 1000;
    return Math.max(1, most / side / (realRatio() * scale));
  }

  // Fits the desktop to the page; true when the program's screen changed.
  function fit() {
    const page = pageSize();
    const before = JSON.stringify([screen, scale, pinch, oversample, desktop]);
    const whole = windowSize ? Math.min(1, page.width / windowSize.width, page.height / windowSize.height) : 1;
    scale = whole >= Least ? whole : 1;
    // A hair larger, so that the program's canvas, the screen's size times
    // the ratio, rounds down to the page's own pixels, not one below.
    desktop = {
      width: Math.max(page.width / scale, windowSize ? windowSize.width : 0) + 1e-6,
      height: Math.max(page.height / scale, windowSize ? windowSize.height : 0) + 1e-6,
    };
    pinch = viewport && viewport.scale > 1.01 ? Math.min(viewport.scale, sharpest()) : 1;
    if (pinch === 1) {
      screen = { x: 0, y: 0, width: desktop.width, height: desktop.height };
    } else {
      // What is seen of the desktop, in the program's pixels.
      const x = Math.max(0, viewport.pageLeft / scale), y = Math.max(0, viewport.pageTop / scale);
      screen = { x, y, width: Math.min(viewport.width / scale, desktop.width - x) + 1e-6,
                 height: Math.min(viewport.height / scale, desktop.height - y) + 1e-6 };
    }
    oversample = Math.max(1, Math.ceil(1 / (realRatio() * scale * pinch) - 1e-9));
    canvas.style.position = 'absolute';
    canvas.style.left = screen.x * scale + 'px';
    canvas.style.top = screen.y * scale + 'px';
    for (const [surface, box] of [[canvas, screen], [layer, desktop]]) {
      if (!surface)
        continue;
      surface.style.width = box.width + 'px';
      surface.style.height = box.height + 'px';
      surface.style.transformOrigin = '0 0';
      surface.style.transform = scale < 1 ? `scale(${scale})` : '';
    }
    // The page scrolls where the desktop is larger than it.
    const larger = desktop.width * scale > page.width + 0.5 || desktop.height * scale > page.height + 0.5;
    document.documentElement.style.overflow = larger ? 'auto' : 'hidden';
    document.body.style.overflow = larger ? 'visible' : 'hidden';
    return before !== JSON.stringify([screen, scale, pinch, oversample, desktop]);
  }

  // The program reads its screen anew on a resize of the page, which some
  // browsers tell it before the page has been fitted (the visual viewport's
  // resize first): after a change, it is told once more, after the current
  // event.
  let told = false;
  function refit() {
    if (fit() && !told) {
      told = true;
      setTimeout(() => { told = false; window.dispatchEvent(new Event('resize')); }, 0);
    }
  }

  // Wheel events as distances from the canvas's corner as the program takes
  // it, in its pixels; with Ctrl, the browser's zoom.
  window.addEventListener('wheel', event => {
    if (event.target !== canvas)
      return;
    if (event.ctrlKey) {
      event.stopPropagation();
      return;
    }
    if (scale === 1)
      return;
    const real = ownBox(), given = canvas.getBoundingClientRect();
    for (const [axis, from, to] of [['clientX', real.left, given.left], ['clientY', real.top, given.top]])
      Object.defineProperty(event, axis, { configurable: true, value: to + (event[axis] - from) / scale });
  }, { capture: true, passive: true });

  // Touch on the canvas: the program never sees it as touch. One finger that
  // moves pans the page, two pinch it (the browser's own doing); a finger
  // lifted where it went down is a click of the program's, at that place.
  let tap = null;
  const Slop = 10;
  const pointer = (type, touch) => canvas.dispatchEvent(new PointerEvent(type, {
    bubbles: true, cancelable: true, composed: true, pointerId: 1, pointerType: 'mouse', isPrimary: true,
    clientX: touch.clientX, clientY: touch.clientY, screenX: touch.screenX, screenY: touch.screenY,
    button: type === 'pointermove' ? -1 : 0, buttons: type === 'pointerdown' ? 1 : 0,
  }));
  const onCanvas = event => event.target === canvas;
  window.addEventListener('touchstart', event => {
    if (!onCanvas(event))
      return;
    event.stopPropagation();
    const t = event.touches;
    tap = t.length === 1 ? { x: t[0].clientX, y: t[0].clientY } : null;
  }, { capture: true, passive: true });
  window.addEventListener('touchmove', event => {
    if (!onCanvas(event))
      return;
    event.stopPropagation();
    const t = event.touches[0];
    if (tap && t && Math.hypot(t.clientX - tap.x, t.clientY - tap.y) > Slop)
      tap = null;
  }, { capture: true, passive: true });
  window.addEventListener('touchend', event => {
    if (!onCanvas(event))
      return;
    event.stopPropagation();
    const t = event.changedTouches[0];
    if (tap && t && event.touches.length === 0) {
      tap = null;
      // No mouse events follow a tap the page takes as its own.
      event.preventDefault();
      pointer('pointermove', t);
      pointer('pointerdown', t);
      pointer('pointerup', t);
    }
  }, { capture: true });
  window.addEventListener('touchcancel', event => {
    if (onCanvas(event)) {
      event.stopPropagation();
      tap = null;
    }
  }, true);

  // Presses on the canvas, counted: only a press can start a drag of one of
  // the program's windows by its title bar, which the program does not see
  // as an event of its own (web/PageFit).
  let presses = 0;
  canvas.addEventListener('pointerdown', () => { presses++; }, true);

  // A sideways stroke at the page's edge that no one takes stays on the
  // page: the browser would take it for going back in its history.
  document.documentElement.style.overscrollBehaviorX = 'none';

  // Registered before the program's own handlers.
  window.addEventListener('resize', refit);
  if (viewport) {
    viewport.addEventListener('resize', refit);
    // Pinched, the canvas follows what is seen.
    viewport.addEventListener('scroll', () => { if (pinch !== 1) refit(); });
  }
  fit();

  window.qubraFit = {
    setWindowSize(windowWidth, windowHeight) {
      windowSize = { width: windowWidth, height: windowHeight };
      refit();
    },
    get scale() { return scale; },
    get oversample() { return oversample; },
    get pinch() { return pinch; },
    get presses() { return presses; },
    // The page's own pixel ratio (the screen's density times the zoom).
    get realRatio() { return realRatio(); },
    // The program's desktop, on which its main window is centred.
    get desktop() { return { width: Math.floor(desktop.width), height: Math.floor(desktop.height) }; },
  };
})();

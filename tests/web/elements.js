// Driving the program through its elements, as a screen reader does: part
// of the page test (tests/web/run.js), shared by its files.
const { sleep } = require('./browser.js');

// Activates an element: a screen reader's click on it.
async function activate(page, selector) {
  await page.until(`!!document.querySelector(${JSON.stringify(selector)})`, 10000, selector);
  await page.evaluate(s => document.querySelector(s).click(), selector);
  await sleep(300);
}
const byName = name => `#access [data-name="${name}"]`;

// A tab or menu entry by its text.
async function activateByText(page, role, text) {
  await page.until(`[...document.querySelectorAll('#access [role="${role}"]')].some(e => e.textContent === ${JSON.stringify(text)})`,
                   10000, `${role} "${text}"`);
  await page.evaluate((role, text) => [...document.querySelectorAll(`#access [role="${role}"]`)]
    .find(e => e.textContent === text).click(), role, text);
  await sleep(300);
}

// The text the live region of the page last said.
const said = page => page.evaluate(() => [...document.querySelectorAll('#access .qubra-said')]
  .map(r => r.textContent).filter(Boolean).join(' | '));

// A window's close box as the page offers it: one button "Закрыть" of the
// window's, over the close box drawn on its title bar (above the window's
// own place, at its right end).
async function hasCloseBox(page, windowName, check) {
  const box = await page.evaluate(windowName => {
    const layer = document.getElementById('access');
    const window = [...layer.children].find(w => (w.dataset.name || (w.getAttribute('role') === 'alertdialog'
      ? 'Warning' : '')) === windowName);
    const boxes = window ? [...window.querySelectorAll(':scope > .qubra-close')] : [];
    if (boxes.length !== 1)
      return `${boxes.length} close boxes`;
    const b = boxes[0], w = window.getBoundingClientRect(), r = b.getBoundingClientRect();
    return `${b.getAttribute('role')} ${b.textContent}${r.bottom <= w.top && r.right <= w.right + 8 && r.right > w.right - 40
      ? ' on the title bar' : ' elsewhere'}`;
  }, windowName);
  check(box === 'button Закрыть on the title bar', `${windowName}: its close box is a button "Закрыть" (${box})`);
}

// Tab pressed `count` times in the program; what `read` finds after each.
async function tabbing(page, count, read) {
  const met = [];
  for (let i = 0; i < count; i++) {
    await page.key('Tab');
    await sleep(250);
    met.push(await read(page));
  }
  return met;
}

async function focusName(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.dataset
    ? (document.activeElement.dataset.name || document.activeElement.textContent) : null);
}

// Focuses an element as a screen reader does.
async function focusElement(page, name) {
  await page.evaluate(s => document.querySelector(s).focus(), byName(name));
  await sleep(200);
}

// A field retyped from its element: all selected, the new text typed.
async function retype(page, name, text) {
  await focusElement(page, name);
  await page.key('a', ['Control']);
  await page.type(text);
  await sleep(200);
}

async function tick(page, name) {
  if (await page.evaluate(s => document.querySelector(s).getAttribute('aria-checked'), byName(name)) !== 'true')
    await activate(page, byName(name));
}

const invalidFields = page => page.evaluate(() => [...document.querySelectorAll('#access [aria-invalid="true"]')]
  .map(e => e.dataset.name).sort().join(' '));

async function altF6(page, shift = false) {
  await page.key('F6', shift ? ['Alt', 'Shift'] : ['Alt']);
  await sleep(400);
}

// The window the page's focus is in, and the element's name.
const focusedIn = page => page.evaluate(() => {
  const a = document.activeElement;
  const layer = document.getElementById('access');
  if (!a || !layer.contains(a))
    return a ? `outside the program (${a.tagName})` : 'nowhere';
  let top = a;
  while (top.parentNode !== layer)
    top = top.parentNode;
  return `${top.dataset.name}/${a.dataset.name}`;
});

// The elements a browser's Tab stops at, by name (a tab by its text), and
// whether the one is the element with the page's focus.
const tabStops = page => page.evaluate(() => {
  const stops = [...document.querySelectorAll('#access *')].filter(e => e.tabIndex === 0);
  return { names: stops.map(e => e.dataset.name || e.textContent), focused: stops[0] === document.activeElement };
});

// What the special-case window's opening is told with.
const opened = 'Открыто окно «Результаты в частном случае». '
  + 'Alt+F6 переходит между этим окном и главным, Escape закрывает это окно. ';

module.exports = {
  opened,
  activate, byName, activateByText, said, hasCloseBox, tabbing, focusName, focusElement,
  retype, tick, invalidFields, altF6, focusedIn, tabStops,
};

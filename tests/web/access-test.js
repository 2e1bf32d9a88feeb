// The page as screen readers meet it (part of web/browser-test.js): the
// program's controls as elements of the page, read from the browser's own
// accessibility tree and compared with the one table of readings that the
// desktop's suite checks too (tests/readings.tsv); the focus both ways;
// typing into an element; the outcome and the warnings said through a live
// region; and axe-core finding nothing wrong with the page.
const fs = require('fs');
const path = require('path');
const { sleep } = require('./browser.js');

// ---------------------------------------------------------------------------
// The table (tests/Readings.h says what its columns hold).

function readingsTable() {
  const file = path.join(__dirname, '..', 'readings.tsv');
  return fs.readFileSync(file, 'utf8').split('\n').filter(l => l && !l.startsWith('#')).map(line => {
    const [scenarios, window, control, role, name, value, states] = line.split('\t');
    return { scenarios: scenarios.split(' '), window, control, role, name, value, states };
  });
}

const matches = (a, b) => a === b || (a.endsWith('*') && b.startsWith(a.slice(0, -1)))
  || (b.endsWith('*') && a.startsWith(b.slice(0, -1)));
const same = (a, b) => a.window === b.window && a.control === b.control && a.role === b.role
  && matches(a.name, b.name) && matches(a.value, b.value) && a.states === b.states;
const line = r => [r.window, r.control, r.role, r.name, r.value, r.states].join(' | ');

// ---------------------------------------------------------------------------
// What the page offers.

// The page's elements of one window, as the page's own script made them: the
// window, then each control of it, in the page's order. Read in the page.
function layerElements(windowName) {
  const layer = document.getElementById('access');
  const top = [...layer.children].find(w => (w.dataset.name || 'Warning') === windowName
    || (windowName === 'Warning' && w.getAttribute('role') === 'alertdialog'));
  if (!top)
    return null;
  const out = [];
  const walk = el => {
    // (A window's close box is the window's frame, not one of its controls.)
    if (!el.classList.contains('qubra-fixed') && !el.classList.contains('qubra-close')) {
      out.push(el);
      for (const child of el.children)
        walk(child);
    }
  };
  walk(top);
  return out;
}

// Chromium: the whole accessibility tree over the DevTools protocol, each
// node with the element it stands for.
async function offeredChromium(page, windowName) {
  const cdp = await page.page.createCDPSession();
  try {
    await cdp.send('DOM.enable');
    await cdp.send('Accessibility.enable');
    const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
    const elements = new Map(); // backend node id -> { attributes, tag, parent }
    const index = (node, parent) => {
      const attributes = {};
      for (let i = 0; i < (node.attributes || []).length; i += 2)
        attributes[node.attributes[i]] = node.attributes[i + 1];
      const entry = { attributes, tag: node.nodeName, parent };
      elements.set(node.backendNodeId, entry);
      for (const child of node.children || [])
        index(child, entry);
    };
    index(root, null);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(n => [n.nodeId, n]));
    const inLayer = entry => {
      for (let e = entry; e; e = e.parent)
        if (e.attributes.id === 'access')
          return true;
      return false;
    };
    const windowOf = entry => {
      let top = null;
      for (let e = entry; e && e.attributes.id !== 'access'; e = e.parent)
        top = e;
      return top && (top.attributes['data-name'] || (top.attributes.role === 'alertdialog' ? 'Warning' : ''));
    };
    const roles = { main: 'main', dialog: 'dialog', alertdialog: 'alertdialog', menubar: 'menubar', menuitem: 'menuitem',
                    tablist: 'tablist', tab: 'tab', group: 'group', textbox: 'textbox', combobox: 'combobox',
                    button: 'button', checkbox: 'checkbox', radio: 'radio', image: 'img' };
    const prop = (n, name) => ((n.properties || []).find(p => p.name === name) || { value: {} }).value.value;
    const out = [];
    for (const n of nodes) {
      const entry = elements.get(n.backendDOMNodeId);
      if (!entry || !inLayer(entry) || entry.attributes.class && /qubra-(fixed|close)/.test(entry.attributes.class))
        continue;
      if (entry.parent && entry.parent.attributes.class && /qubra-(fixed|close)/.test(entry.parent.attributes.class))
        continue;
      if (windowOf(entry) !== windowName)
        continue;
      const axRole = n.role && n.role.value;
      let role = roles[axRole];
      let name = n.name ? n.name.value : '';
      // A plain text: its text, as the browser has it.
      if (axRole === 'StaticText') {
        const owner = entry.tag === '#text' ? entry.parent : entry;
        if (owner.attributes.role || owner.tag !== 'DIV')
          continue;
        role = 'text';
      }
      if (!role || n.ignored || (role === 'img' && !name))
        continue;
      const owner = role === 'text' && entry.tag === '#text' ? entry.parent : entry;
      const valued = role === 'textbox' || role === 'combobox';
      const states = [];
      if (prop(n, 'disabled'))
        states.push('disabled');
      if (prop(n, 'checked') === 'true')
        states.push('checked');
      if (role === 'textbox' && prop(n, 'readonly'))
        states.push('read-only');
      if (prop(n, 'expanded') === true)
        states.push('expanded');
      if (role === 'tab' && prop(n, 'selected'))
        states.push('selected');
      if (prop(n, 'invalid') === 'true')
        states.push('invalid');
      out.push({ window: windowName, control: owner.attributes['data-name'] || '-', role, name,
                 value: valued ? (n.value ? String(n.value.value) : '') : '', states: states.join(' ') });
    }
    return out;
  } finally {
    await cdp.detach();
  }
}

// Firefox: the elements as the page made them; their roles and names are
// then looked up in Firefox's own accessibility tree (WebDriver BiDi's
// accessibility locator) by the table's lines.
async function offeredFromElements(page, windowName) {
  return page.evaluate(windowName => {
    const list = window.qubraAccessTest.layerElements(windowName) || [];
    return list.map(el => {
      const role = el.tagName === 'MAIN' ? 'main' : el.tagName === 'INPUT' || el.tagName === 'TEXTAREA' ? 'textbox'
        : el.getAttribute('role') || 'text';
      const own = [...el.childNodes].filter(c => c.nodeType === Node.TEXT_NODE).map(c => c.data).join('');
      const name = ['button', 'checkbox', 'radio', 'tab', 'menuitem', 'option', 'text'].includes(role) ? own
        : el.getAttribute('aria-label') || '';
      const value = role === 'textbox' ? el.value : role === 'combobox' ? own : '';
      const states = [];
      if (el.getAttribute('aria-disabled') === 'true')
        states.push('disabled');
      if (el.getAttribute('aria-checked') === 'true')
        states.push('checked');
      if (role === 'textbox' && el.readOnly)
        states.push('read-only');
      if (el.getAttribute('aria-expanded') === 'true')
        states.push('expanded');
      if (role === 'tab' && el.getAttribute('aria-selected') === 'true')
        states.push('selected');
      if (el.getAttribute('aria-invalid') === 'true')
        states.push('invalid');
      return { window: windowName, control: el.dataset.name || '-', role, name, value, states: states.join(' ') };
    }).filter(r => ['main', 'dialog', 'alertdialog', 'menubar', 'menuitem', 'tablist', 'tab', 'group', 'textbox',
                    'combobox', 'button', 'checkbox', 'radio', 'img', 'text'].includes(r.role)
                   && (r.name || !['text', 'img', 'group'].includes(r.role)));
  }, windowName);
}

// The table's lines of a scenario and window against what the page offers.
async function compareWithTable(session, scenario, windowName, check) {
  const { page } = session;
  await page.until(`window.qubraAccessTest.layerElements(${JSON.stringify(windowName)}) !== null`, 10000,
                   `the elements of ${windowName}`);
  // The program's last report has reached the page.
  await sleep(300);
  const tabled = readingsTable().filter(r => r.window === windowName && r.scenarios.includes(scenario));
  const offered = session.family === 'chromium' ? await offeredChromium(page, windowName)
    : await offeredFromElements(page, windowName);
  const missing = tabled.filter(t => !offered.some(o => same(t, o)));
  const extra = offered.filter(o => !tabled.some(t => same(t, o)));
  for (const r of missing)
    console.log('     not offered:   ' + line(r));
  for (const r of extra)
    console.log('     beyond table:  ' + line(r));
  check(missing.length === 0 && extra.length === 0,
        `${scenario}: the page offers the ${tabled.length} controls of ${windowName} as the table holds them`
        + ` (${session.family === 'chromium' ? 'Chromium\'s accessibility tree' : 'the page\'s elements'})`);
  if (session.family === 'firefox') {
    // Role and name as Firefox's accessibility tree has them.
    const roles = { img: 'img', text: null };
    let found = 0, looked = 0;
    const lost = [];
    for (const r of tabled) {
      if (!(r.role in roles ? roles[r.role] : r.role) || r.name.endsWith('*') || !r.name.trim()
          || /["\[\]\\]/.test(r.name))
        continue;
      looked++;
      // (Firefox trims a name's blanks at its ends.)
      // (ARIA 1.3 calls an img an image, as Firefox does.)
      let handles = await page.page.$$(`aria/${r.name.trim()}[role="${r.role}"]`).catch(() => []);
      if (!handles.length && r.role === 'img')
        handles = await page.page.$$(`aria/${r.name.trim()}[role="image"]`).catch(() => []);
      let hit = false;
      for (const h of handles) {
        const name = await h.evaluate(el => el.dataset.name || '-').catch(() => null);
        if (name === r.control)
          hit = true;
        await h.dispose();
      }
      if (hit)
        found++;
      else
        lost.push(line(r));
    }
    for (const l of lost)
      console.log('     not found by role and name in Firefox\'s tree: ' + l);
    check(lost.length === 0, `${scenario}: Firefox's accessibility tree finds ${found} of ${looked} controls of ${windowName} by role and name`);
  }
}

// ---------------------------------------------------------------------------
// axe-core on the page as it stands.

async function axeClean(session, what, check) {
  const { page } = session;
  const loaded = await page.evaluate('typeof window.axe');
  if (loaded === 'undefined')
    await page.page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map(v => `${v.id} (${v.impact}): ${v.help} — ${v.nodes.slice(0, 3).map(n => n.target.join(' ')).join('; ')}`);
  });
  for (const v of result)
    console.log('     axe: ' + v);
  check(result.length === 0, `${what}: axe-core finds no violation`);
}

// ---------------------------------------------------------------------------
// Driving the program through its elements, as a screen reader does.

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

async function accessPath(session, check) {
  const { page } = session;
  await page.evaluate(`window.qubraAccessTest = { layerElements: ${layerElements.toString()} }`);
  await page.until('!!document.querySelector(\'#access [data-name="AboutBox"]\')', 30000, 'the about box as an element');
  check(await page.evaluate(() => document.querySelectorAll('#access main').length === 1
    && document.querySelector('#access main h1').textContent === 'QUBRA стена'),
        'the main window is the page\'s main region, with the program\'s name as its heading');
  await compareWithTable(session, 'about', 'AboutBox', check);
  await hasCloseBox(page, 'AboutBox', check);
  await axeClean(session, 'with the about box open', check);
  // Closed with its OK button, as a screen reader presses it.
  await activate(page, byName('OKButton'));
  await page.until('!document.querySelector(\'#access [data-name="AboutBox"]\')', 5000, 'the about box to close');
  check(true, 'the about box closes on its OK button pressed through its element');

  // The focus both ways: Tab in the program moves the page's focus to the
  // element of the control; focusing an element moves the program's.
  await focusElement(page, 'hEdit');
  check(await focusName(page) === 'hEdit', 'focusing the height field\'s element keeps the page\'s focus there');
  const tabbed = await tabbing(page, 3, focusName);
  check(tabbed.join() === 'LEdit,rooEdit,TKComboBox',
        `Tab in the program moves the page's focus along its stops (${tabbed.join(', ')})`);
  // Typed into an element: the program's field changes, and so does the
  // element's value; the program's keystroke rules apply (a letter is
  // refused).
  await focusElement(page, 'PvldEdit');
  await page.key('End');
  await page.type('5x');
  await sleep(400);
  const value = await page.evaluate(s => document.querySelector(s).value, byName('PvldEdit'));
  check(value === '50,005', `keys typed at the load field's element reach the program's field (${value})`);
  await page.key('Backspace');
  await sleep(300);

  // Each tab calculated; its controls as the table holds them, the outcome
  // said at once.
  const tabs = [
    ['kandev', 'Несущая способность глухой однослойной стены с вертикальной нагрузкой', null, 'Button1',
     'Все условия выполнены.'],
    ['koondj', 'Нагружение стены сосредоточенной силой', 'CheckBox2', 'Button2',
     'Условие не выполнено: σ t.max = 0,20 МПа > 0.8 f t.u = 0,17 МПа. Остальные условия выполнены.'],
    ['toes', 'Опорные узлы', 'CheckBox1', 'Button3', 'Все условия выполнены.'],
  ];
  for (const [scenario, tab, option, button, outcome] of tabs) {
    await activateByText(page, 'tab', tab);
    if (option)
      await activate(page, byName(option));
    await activate(page, byName(button));
    await sleep(400);
    const heard = await said(page);
    check(heard === outcome, `${scenario}: "РАССЧИТАТЬ" is said at once: "${heard}"`);
    await compareWithTable(session, scenario, 'MainQUBRAseinForm', check);
  }
  await axeClean(session, 'the main window after the calculations', check);

  // The results choice and the report, from the menu.
  await activateByText(page, 'menuitem', 'Результаты');
  await activateByText(page, 'menuitem', 'Показать результаты ...');
  await compareWithTable(session, 'results', 'TulemusedValikForm', check);
  await hasCloseBox(page, 'TulemusedValikForm', check);
  await axeClean(session, 'with the results choice open', check);
  for (const box of ['AVKYSKCheckBox', 'KKJCheckBox', 'ToesCheckBox'])
    await activate(page, byName(box));
  await activate(page, byName('KuvaButton'));
  await compareWithTable(session, 'report', 'MainQUBRAseinForm', check);

  // The project data.
  await activateByText(page, 'menuitem', 'Данные');
  await activateByText(page, 'menuitem', 'Подать данные расчета ...');
  await compareWithTable(session, 'project', 'AndmedForm', check);
  await hasCloseBox(page, 'AndmedForm', check);
  await axeClean(session, 'with the project data open', check);
  await activate(page, byName('LoobuButton'));

  // The special case: a load at the wall end (the corner option off again).
  await activateByText(page, 'tab', 'Нагружение стены сосредоточенной силой');
  await activate(page, byName('CheckBox2'));
  await focusElement(page, 'altEdit');
  await page.page.keyboard.down('Control');
  await page.key('a');
  await page.page.keyboard.up('Control');
  await page.type('0');
  await activate(page, byName('Button2'));
  await sleep(400);
  const failing = await said(page);
  check(failing === opened + 'Условие не выполнено: σ c = 1,50 МПа > f d = 1,16 МПа. '
        + 'Условие не выполнено: σ c = 1,50 МПа > 1,25 x f d = 1,45 МПа.',
        `special case: the window's opening and the failing checks are said at once: "${failing}"`);
  await compareWithTable(session, 'special', 'KoondjLisaForm', check);
  await axeClean(session, 'with the special-case window open', check);

  // A warning: said through the live region, its OK button focused.
  await focusElement(page, 'hEdit');
  await page.key('End');
  await page.type('0');
  await page.until('!!document.querySelector(\'#access [role="alertdialog"]\')', 5000, 'the warning');
  await sleep(400);
  const warned = await said(page);
  check(warned === 'Высота стены должна быть номер: 1...10200', `a warning is said at once: "${warned}"`);
  check(await focusName(page) === 'OK', 'the warning\'s OK button has the page\'s focus');
  await compareWithTable(session, 'warning', 'Warning', check);
  await hasCloseBox(page, 'Warning', check);
  await axeClean(session, 'with a warning open', check);
  await page.key('Enter');
  await page.until('!document.querySelector(\'#access [role="alertdialog"]\')', 5000, 'the warning to close');
  await sleep(300);
  check(await focusName(page) === 'hEdit', 'after the warning the page\'s focus is back on the height field');
  const height = await page.evaluate(s => document.querySelector(s).value, byName('hEdit'));
  check(height === '3000', `the height field's element shows the accepted height again (${height})`);

  await edgeCases(session, check);
}

// ---------------------------------------------------------------------------
// The edges a screen reader user meets: checks at their limits, fields marked
// for review, the special-case window by the keyboard, the one Tab stop.
// Each from a fresh start, as the table's scenarios are (tst_reach's reach()
// has their steps).

// What the special-case window's opening is told with.
const opened = 'Открыто окно «Результаты в частном случае». '
  + 'Alt+F6 переходит между этим окном и главным, Escape закрывает это окно. ';
const reviewWarning = 'Пересмотрете графы на желтом фоне!';

async function freshStart(page) {
  await page.goto(base(page));
  await page.evaluate(`window.qubraAccessTest = { layerElements: ${layerElements.toString()} }`);
  await page.until('!!document.querySelector(\'#access [data-name="AboutBox"]\')', 30000, 'the about box as an element');
  await activate(page, byName('OKButton'));
  await page.until('!document.querySelector(\'#access [data-name="AboutBox"]\')', 5000, 'the about box to close');
  await sleep(300);
}
const base = page => page.page.url().replace(/[?#].*$/, '');

// A field retyped from its element: all selected, the new text typed.
async function retype(page, name, text) {
  await focusElement(page, name);
  await page.page.keyboard.down('Control');
  await page.key('a');
  await page.page.keyboard.up('Control');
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
  await page.page.keyboard.down('Alt');
  if (shift)
    await page.page.keyboard.down('Shift');
  await page.key('F6');
  if (shift)
    await page.page.keyboard.up('Shift');
  await page.page.keyboard.up('Alt');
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

async function edgeCases(session, check) {
  const { page } = session;
  const special = '#access [data-name="KoondjLisaForm"]';

  // λh = 27 exactly: the check read and offered with its sign once.
  await freshStart(page);
  await retype(page, 'hEdit', '6750');
  await activate(page, byName('Button1'));
  await sleep(400);
  const limit = await said(page);
  check(limit === 'Условие не выполнено: N sdm = 64,05 кН > N Rdm = 17,66 кН. Остальные условия выполнены.',
        `kandev-limit: "РАССЧИТАТЬ" is said at once: "${limit}"`);
  await compareWithTable(session, 'kandev-limit', 'MainQUBRAseinForm', check);

  // One Tab stop at any moment: the element of the program's focus, all
  // the way round the window's stops.
  await focusElement(page, 'hEdit');
  const counts = new Set();
  let strays = [];
  for (const stops of await tabbing(page, 40, tabStops)) {
    counts.add(stops.names.length);
    if (stops.names.length !== 1 || !stops.focused)
      strays = stops.names;
  }
  check(counts.size === 1 && counts.has(1) && strays.length === 0,
        `after each of 40 steps of Tab one element is a stop of the browser's Tab, the focused one`
        + ` (counts ${[...counts].join(', ')}${strays.length ? '; stops ' + strays.join(' ') : ''})`);

  // The corner's tension at its limit.
  await freshStart(page);
  await activateByText(page, 'tab', 'Нагружение стены сосредоточенной силой');
  await tick(page, 'CheckBox2');
  await retype(page, 'tnkEdit', '200');
  await retype(page, 'akaEdit', '1250');
  await retype(page, 'qndEdit', '98,70');
  await activate(page, byName('Button2'));
  await sleep(400);
  check(await said(page) === 'Все условия выполнены.', 'corner-limit: the corner at its limit holds, said at once');
  await compareWithTable(session, 'corner-limit', 'MainQUBRAseinForm', check);

  // The bearing longer than the shortened wall: the warning said, its
  // length and distance marked invalid until a check finds them consistent.
  await freshStart(page);
  await activateByText(page, 'tab', 'Нагружение стены сосредоточенной силой');
  await retype(page, 'altEdit', '800');
  await retype(page, 'bkjEdit', '2000');
  await retype(page, 'LEdit', '1000');
  await focusElement(page, 'Button2');
  await page.key(' ');
  await page.until('!!document.querySelector(\'#access [role="alertdialog"]\')', 5000, 'the warning');
  await sleep(400);
  check(await said(page) === reviewWarning, 'koondj-review: the warning is said as it opens');
  check(await invalidFields(page) === 'altEdit bkjEdit', `koondj-review: the marked fields are invalid (${await invalidFields(page)})`);
  await page.key('Enter');
  await page.until('!document.querySelector(\'#access [role="alertdialog"]\')', 5000, 'the warning to close');
  await compareWithTable(session, 'koondj-review', 'MainQUBRAseinForm', check);
  // Consistent now (the load at the wall end, in the special-case window).
  await focusElement(page, 'Button2');
  await page.key(' ');
  await page.until(`!!document.querySelector('${special}')`, 5000, 'the special-case window');
  await sleep(300);
  check(await invalidFields(page) === '', 'koondj-review: found consistent, the fields are no longer invalid');

  // The beam spacing longer than the shortened wall, on the third tab: the
  // warning is what is said, the outcome after it.
  await freshStart(page);
  await activateByText(page, 'tab', 'Опорные узлы');
  await tick(page, 'CheckBox1');
  await activate(page, byName('RadioButton3'));
  await retype(page, 'LEdit', '400');
  await focusElement(page, 'Button3');
  await page.key(' ');
  await page.until('!!document.querySelector(\'#access [role="alertdialog"]\')', 5000, 'the warning');
  await sleep(400);
  const spacing = await said(page);
  check(spacing === reviewWarning, `toes-review: a refused beam spacing is said as it opens: "${spacing}"`);
  check(await invalidFields(page) === 'stEdit', 'toes-review: the spacing field is invalid');
  await page.key('Enter');
  await page.until('!document.querySelector(\'#access [role="alertdialog"]\')', 5000, 'the warning to close');
  await sleep(400);
  const after = await said(page);
  check(after.startsWith('Условие'), `toes-review: once the warning is closed, the outcome is said: "${after}"`);
  await compareWithTable(session, 'toes-review', 'MainQUBRAseinForm', check);
  await activate(page, byName('RadioButton1'));
  await activate(page, byName('Button3'));
  await sleep(300);
  check(await invalidFields(page) === '', 'toes-review: another position, the spacing field is no longer invalid');

  // The special-case window by the keyboard.
  await freshStart(page);
  await activateByText(page, 'tab', 'Нагружение стены сосредоточенной силой');
  await retype(page, 'altEdit', '0');
  await focusElement(page, 'Button2');
  await page.key(' ');
  await page.until(`!!document.querySelector('${special}')`, 5000, 'the special-case window');
  await sleep(400);
  check(await focusedIn(page) === 'MainQUBRAseinForm/Button2',
        `the special-case window opens without taking the focus (${await focusedIn(page)})`);
  const told = await said(page);
  check(told.startsWith(opened + 'Условие не выполнено: σ c = 1,50 МПа > f d = 1,16 МПа.'),
        `its opening is said with the outcome: "${told}"`);
  const frames = await page.evaluate(() => [...document.getElementById('access').children]
    .filter(w => !w.classList.contains('qubra-fixed'))
    .map(w => `${w.dataset.name}:${[...w.querySelectorAll(':scope > .qubra-close')]
      .map(b => `${b.getAttribute('role')} ${b.textContent}`).join()}`).sort());
  check(frames.join(' ') === 'KoondjLisaForm:button Закрыть MainQUBRAseinForm:button Закрыть',
        `each window has its close box as a button "Закрыть" (${frames.join(' ')})`);
  check((await page.evaluate(s => document.querySelector(s).getAttribute('aria-description'), special) || '')
    .includes('Alt+F6'), 'the window tells screen readers its keys in its description');
  await axeClean(session, 'with the special-case window beside the main window', check);

  await altF6(page);
  check(await focusedIn(page) === 'KoondjLisaForm/KTingLabel8', `Alt+F6 goes to the window (${await focusedIn(page)})`);
  const round = await tabbing(page, 3, focusedIn);
  check(round.join() === 'KoondjLisaForm/KTingLabel9,KoondjLisaForm/KTingLabel8,KoondjLisaForm/KTingLabel9',
        `Tab stays in the window with two checks (${round.join(', ')})`);
  await altF6(page, true);
  check(await focusedIn(page) === 'MainQUBRAseinForm/Button2',
        `Shift+Alt+F6 goes back to the main window, where its focus was (${await focusedIn(page)})`);
  check(await page.evaluate(s => !!document.querySelector(s), special), 'the window stays open');
  await altF6(page);
  check(await focusedIn(page) === 'KoondjLisaForm/KTingLabel9',
        `Alt+F6 again, to the window's check last focused (${await focusedIn(page)})`);
  await page.key('Escape');
  await page.until(`!document.querySelector('${special}')`, 5000, 'the window to close on Escape');
  await sleep(400);
  check(await focusedIn(page) === 'MainQUBRAseinForm/Button2',
        `Escape closes the window, the focus back where it was (${await focusedIn(page)})`);
  // The keys are the main window's again.
  await page.page.keyboard.down('Shift');
  await page.key('Tab');
  await page.page.keyboard.up('Shift');
  await sleep(300);
  const behind = await focusedIn(page);
  await page.key('Tab');
  await sleep(300);
  check(behind === 'MainQUBRAseinForm/CheckBox2' && await focusedIn(page) === 'MainQUBRAseinForm/Button2',
        `then Shift+Tab and Tab walk the main window (${behind}, ${await focusedIn(page)})`);

  // Closed by its close box's element, as a screen reader presses it.
  await page.key(' ');
  await page.until(`!!document.querySelector('${special}')`, 5000, 'the special-case window again');
  await sleep(400);
  check((await said(page)).startsWith(opened), 'opened again, its opening is said again');
  await activate(page, `${special} > .qubra-close`);
  await page.until(`!document.querySelector('${special}')`, 5000, 'the window to close by its close box');
  await sleep(400);
  check(await focusedIn(page) === 'MainQUBRAseinForm/Button2',
        `its close box's element closes it, the focus stays in the main window (${await focusedIn(page)})`);

  // One check on show: Tab keeps to it, in the window.
  await retype(page, 'altEdit', '1500');
  await focusElement(page, 'Button2');
  await page.key(' ');
  await page.until(`!!document.querySelector('${special}')`, 5000, 'the window with one check');
  await sleep(400);
  await altF6(page);
  const single = [await focusedIn(page), ...await tabbing(page, 2, focusedIn)];
  await page.page.keyboard.down('Shift');
  await page.key('Tab');
  await page.page.keyboard.up('Shift');
  await sleep(250);
  single.push(await focusedIn(page));
  check(single.every(at => at === 'KoondjLisaForm/KTingLabel9'),
        `Tab and Shift+Tab stay on the one check in the window (${single.join(', ')})`);
  const both = await tabStops(page);
  check(both.names.length === 1 && both.focused, `one Tab stop with the two windows on the page (${both.names.join(' ')})`);
  await page.key('Escape');
  await page.until(`!document.querySelector('${special}')`, 5000, 'the window to close on Escape');
  await sleep(400);
  check(await focusedIn(page) === 'MainQUBRAseinForm/Button2',
        `closed from its one check, the focus is back in the main window (${await focusedIn(page)})`);
}

module.exports = { accessPath, byName };

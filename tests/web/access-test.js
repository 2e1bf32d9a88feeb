// The page as screen readers meet it (part of the page test, tests/web/run.js): the
// program's controls as elements of the page, read from the browser's own
// accessibility tree and compared with the one table of readings that the
// desktop's suite checks too (tests/readings.tsv); the focus both ways;
// typing into an element; the outcome and the warnings said through a live
// region; and axe-core finding nothing wrong with the page.
const fs = require('fs');
const path = require('path');
const { sleep } = require('./browser.js');
const { activate, byName, activateByText, opened, said, hasCloseBox, tabbing, focusName, focusElement, retype }
  = require('./elements.js');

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
  await retype(page, 'altEdit', '0');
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
}

module.exports = { accessPath, compareWithTable, axeClean, layerElements };

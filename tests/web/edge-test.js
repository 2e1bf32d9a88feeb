// The edges a screen reader user meets (part of the page test,
// tests/web/run.js): checks at their limits, fields marked for review, the
// special-case window by the keyboard, the one Tab stop. Each from a fresh
// start, as the table's scenarios are (tst_reach's reach() has their steps).
const { sleep } = require('./browser.js');
const { compareWithTable, axeClean, layerElements } = require('./access-test.js');
const {
  activate, activateByText, byName, opened, said, tabbing, focusElement, retype, tick, invalidFields, altF6, focusedIn, tabStops,
} = require('./elements.js');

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

async function edgePath(session, check) {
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
  await page.key('Tab', ['Shift']);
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
  await page.key('Tab', ['Shift']);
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


module.exports = { edgePath };

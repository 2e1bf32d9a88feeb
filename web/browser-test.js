// The browser build checked in a real headless Chromium (scripts/web.sh test).
//   node web/browser-test.js BUILD-DIR OUT-DIR PORT tables|page|shots|bench [runs]
// tables  runs the number and model test tables built for wasm
// page    the program's page: start, about box, a typed height, a calculation,
//         a refused entry, printing to a PDF
// shots   screenshots of the page at start and after a calculation into OUT-DIR
// bench   the time from navigation until the main window is on the page
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch, decodePng, sleep } = require('./browser.js');
const { serve } = require('./serve.js');

const [buildDir, outDir, port, mode] = process.argv.slice(2);
const base = `http://127.0.0.1:${port}/`;
const pageWidth = 1280, pageHeight = 900;

function check(condition, what) {
  if (!condition)
    throw new Error('FAILED: ' + what);
  console.log('ok   ' + what);
}

async function tables(browser) {
  let failed = 0;
  for (const name of ['tst_numtext', 'tst_comproc', 'tst_arvutused']) {
    const page = await browser.newPage(pageWidth, pageHeight);
    await page.send('Page.navigate', { url: `${base}tests.html?${name}` });
    await page.until('window.testOutput && window.testOutput.some(l => /^Totals:|^ERROR|^EXIT/.test(l))',
                     300000, `${name} to finish`);
    const output = await page.evaluate('window.testOutput');
    for (const line of output.filter(l => /^(FAIL|XPASS|ERROR|EXIT|QFATAL)/.test(l) || /^\s+(Actual|Expected|Loc)/.test(l)))
      console.log('     ' + line);
    const totals = output.find(l => l.startsWith('Totals:')) || '(no totals)';
    const ok = /^Totals: \d+ passed, 0 failed/.test(totals);
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${totals}`);
    failed += ok ? 0 : 1;
    await page.send('Page.close').catch(() => {});
  }
  if (failed)
    throw new Error(`${failed} test program(s) failed in the browser`);
}

// Places in the main window's client area (below its title bar), from the
// forms: the window is 835 x 669 and the page centres it.
const mainSize = { width: 835, height: 669 };
const places = {
  hEdit: [176, 86], calculate: [159, 601],
  signs: { LhLabel6: [378, 354], KTingLabel1: [638, 463], KTingLabel2: [638, 500], KTingLabel3: [638, 538] },
  signSize: [11, 20],
  fileMenu: [24, 9], printItem: [60, 31], resultsMenu: [192, 9], showResultsItem: [220, 31],
  background: [400, 650], // plain window face below the tab pages
};
// Dialogs are centred over the main window; places in their client areas.
const aboutBox = { width: 303, height: 254, ok: [150, 236] };
const resultsChoice = { width: 439, height: 114, firstBox: [16, 29], show: [157, 96] };
// The frame the browser platform draws around a window's client area: a
// border of 4 pixels and, above, a title bar of 18.
const frame = { left: 4, top: 26, right: 4, bottom: 4 };
const windowFace = [239, 239, 239];
const titleBlue = [48, 140, 198];
// The report's first line with no project title given.
const expectedFirstLine = 'ДАННЫЕ РАСЧЕТА "Без названия"';

function mainOrigin() {
  const frameWidth = mainSize.width + frame.left + frame.right;
  const frameHeight = mainSize.height + frame.top + frame.bottom;
  return [Math.floor((pageWidth - frameWidth) / 2) + frame.left, Math.floor((pageHeight - frameHeight) / 2) + frame.top];
}
function inMain([x, y]) {
  const [ox, oy] = mainOrigin();
  return [ox + x, oy + y];
}
function inDialog(dialog, [x, y]) {
  const [ox, oy] = mainOrigin();
  return [ox + Math.floor((mainSize.width - dialog.width) / 2) + x,
          oy + Math.floor((mainSize.height - dialog.height) / 2) + y];
}

const sameColour = (a, b, tolerance = 8) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

async function pixel(page, [x, y]) {
  return decodePng(await page.screenshot({ x, y, width: 1, height: 1 })).at(0, 0);
}

// Share of lime pixels (the check holds) in a rectangle of the page.
async function limeShare(page, [x, y], [width, height]) {
  const shot = decodePng(await page.screenshot({ x, y, width, height }));
  let lime = 0;
  for (let j = 0; j < height; j++)
    for (let i = 0; i < width; i++)
      lime += sameColour(shot.at(i, j), [0, 255, 0], 40) ? 1 : 0;
  return lime / (width * height);
}

async function until(what, timeoutMs, test) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await test())
      return;
    if (Date.now() > end)
      throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

// Navigates to the page; milliseconds from navigation until the main window is
// painted on it.
async function openPage(page) {
  await page.send('Page.navigate', { url: base });
  await page.until('performance.timeOrigin > 0 && document.readyState !== "loading"', 20000, 'the page');
  const origin = await page.evaluate('performance.timeOrigin');
  let seen = 0;
  await until('the main window', 60000, async () => {
    const asked = Date.now();
    const colour = await pixel(page, inMain(places.background));
    seen = (asked + Date.now()) / 2;
    return sameColour(colour, windowFace, 2);
  });
  return seen - origin;
}

async function save(page, name) {
  const file = path.join(outDir, name);
  fs.writeFileSync(file, await page.screenshot());
  console.log('     screenshot ' + file);
}

async function pageTest(browser) {
  const page = await browser.newPage(pageWidth, pageHeight);
  const downloads = path.join(outDir, 'downloads');
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads, { recursive: true });
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  const firstContent = await openPage(page);
  console.log(`     main window on the page ${firstContent.toFixed(0)} ms after navigation`);
  check(await page.evaluate('document.title') === 'QUBRA стена', 'the page is titled "QUBRA стена"');
  const running = async () => await page.evaluate('window.qubraExit === undefined && window.qubra.status === "Running"')
    && !page.console.some(l => /Application exit|abort|EXCEPTION/i.test(l));
  check(await running(), 'the program runs: no exit, no abort');

  // The about box comes first, over the centred main window.
  const aboutTitle = inDialog(aboutBox, [aboutBox.width / 2, -frame.top / 2]);
  const isTitleBar = async at => sameColour(await pixel(page, at), titleBlue, 12);
  await until('the about box', 20000, () => isTitleBar(aboutTitle));
  await sleep(300);
  if (mode === 'shots')
    await save(page, 'start.png');
  await page.click(...inDialog(aboutBox, aboutBox.ok));
  await until('the about box to close', 5000, async () => !(await isTitleBar(aboutTitle)));
  check(true, 'the about box closes on its OK button');

  // A height typed into the field is taken when the focus leaves it.
  // A double click selects the number; each change is checked at once, and
  // typing over the selection never leaves the field empty.
  await page.click(...inMain(places.hEdit), 2);
  await sleep(300);
  await page.type('3800');
  await page.key('Tab');
  await sleep(200);

  await page.click(...inMain(places.calculate));
  await sleep(500);
  for (const [name, at] of Object.entries(places.signs)) {
    const share = await limeShare(page, inMain(at), places.signSize);
    check(share > 0.3, `"РАССЧИТАТЬ" turns ${name} green (${(share * 100).toFixed(0)} % lime)`);
  }
  if (mode === 'shots') {
    await save(page, 'calculated.png');
    await page.send('Page.close');
    return;
  }

  // A keystroke that takes the height above its limit is refused with the
  // warning, and the accepted text comes back.
  const field = inMain(places.hEdit);
  const fieldRect = { x: field[0] - 25, y: field[1] - 9, width: 50, height: 18 };
  await page.click(...inMain(places.background));
  const before = await page.screenshot(fieldRect);
  await page.click(field[0] + 20, field[1]); // the caret after the last digit
  await sleep(300);
  const warningAt = inMain([mainSize.width / 2, mainSize.height / 2]);
  const faceBefore = await pixel(page, warningAt);
  await page.type('0');
  await until('the warning', 5000, async () => !sameColour(await pixel(page, warningAt), faceBefore, 0));
  check(true, 'a keystroke past the height limit brings the warning');
  await save(page, 'warning.png');
  await page.key('Enter');
  await until('the warning to close', 5000, async () => sameColour(await pixel(page, warningAt), faceBefore, 0));
  // The focus leaves the field as before: to the calculate button.
  await page.click(...inMain(places.calculate));
  await sleep(500);
  const after = await page.screenshot(fieldRect);
  check(before.equals(after), 'the field shows the accepted height again');

  // The report with the first tab's results, then "Печать ..." as a download.
  await page.click(...inMain(places.resultsMenu));
  await sleep(300);
  await page.click(...inMain(places.showResultsItem));
  await sleep(500);
  await page.click(...inDialog(resultsChoice, resultsChoice.firstBox));
  await sleep(200);
  await page.click(...inDialog(resultsChoice, resultsChoice.show));
  await sleep(500);
  await page.click(...inMain(places.fileMenu));
  await sleep(300);
  await page.click(...inMain(places.printItem));
  let pdf;
  await until('the PDF download', 20000, async () => {
    pdf = fs.readdirSync(downloads).find(f => f.endsWith('.pdf'));
    return pdf !== undefined;
  });
  const text = execFileSync('pdftotext', ['-layout', path.join(downloads, pdf), '-']).toString();
  const firstLine = text.split('\n').find(l => l.trim() !== '') || '';
  console.log(`     ${pdf}: first line "${firstLine.trim()}"`);
  check(/3800 мм/.test(text), 'the report holds the typed height, 3800 мм');
  check(text.includes(expectedFirstLine), `"Печать ..." yields a PDF that holds the report's first line`);
  check(await running(), 'the program still runs');
  await page.send('Page.close');
}

// Fresh browsers, one page load each: the median time to the main window.
async function bench(runs) {
  const times = [], running = [];
  for (let i = 0; i < runs; i++) {
    const browser = await launch(pageWidth, pageHeight);
    try {
      const page = await browser.newPage(pageWidth, pageHeight);
      times.push(await openPage(page));
      const steps = await page.evaluate('window.qubraSteps');
      running.push((steps.find(([step]) => step === 'Running') || [0, NaN])[1]);
    } finally {
      await browser.close();
    }
  }
  const median = list => {
    const v = [...list].sort((a, b) => a - b);
    return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  };
  times.sort((a, b) => a - b);
  console.log(`main window on the page after navigation (loopback, ${runs} fresh browsers): `
              + `median ${median(times).toFixed(0)} ms, range ${times[0].toFixed(0)}-${times[runs - 1].toFixed(0)} ms; `
              + `of that, download and compilation until the program starts: median ${median(running).toFixed(0)} ms`);
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  if (mode === 'bench') {
    const server = await serve(buildDir, Number(port));
    try {
      await bench(Number(process.argv[6] || 7));
    } finally {
      server.close();
    }
    return;
  }
  const server = await serve(buildDir, Number(port));
  const browser = await launch(pageWidth, pageHeight);
  try {
    if (mode === 'tables')
      await tables(browser);
    else if (mode === 'page' || mode === 'shots')
      await pageTest(browser).catch(async error => {
        // The page as it stood when the step failed.
        for (const target of (await browser.send('Target.getTargets')).targetInfos)
          if (target.type === 'page' && target.url.startsWith(base))
            fs.writeFileSync(path.join(outDir, 'failed.png'), Buffer.from((await browser.send(
              'Target.attachToTarget', { targetId: target.targetId, flatten: true }).then(({ sessionId }) =>
              browser.send('Page.captureScreenshot', { format: 'png' }, sessionId))).data, 'base64'));
        throw error;
      });
    else
      throw new Error('unknown mode ' + mode);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch(error => {
  console.error(error.message);
  process.exit(1);
});

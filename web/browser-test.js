// The browser build checked in a real headless Chromium (scripts/web.sh test).
//   node web/browser-test.js BUILD-DIR OUT-DIR PORT tables|page|shots
// tables  runs the number and model test tables built for wasm
// page    the program's page: start, about box, a typed height, a calculation,
//         a refused entry, printing to a PDF
// shots   screenshots of the page at start and after a calculation into OUT-DIR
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

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve(buildDir, Number(port));
  const browser = await launch(pageWidth, pageHeight);
  try {
    if (mode === 'tables')
      await tables(browser);
    else if (mode === 'page' || mode === 'shots')
      await require('./page-test.js').run(browser, base, outDir, mode, check);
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

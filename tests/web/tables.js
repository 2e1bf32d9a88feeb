// The QtTest programs built for wasm in the browsers (the tables mode of
// tests/web/run.js): each program in a page of its own (tests/web/tests.html);
// its output's totals must show no failure.
const fs = require('fs');
const path = require('path');

// The QtTest programs built for wasm, each in a page of its own. A program's
// environment comes from the query: tests.html?tst_robustness&QUBRA_SEED=1.

// Every test program the build made (cmake/WebBuild.cmake lists them in
// tests.txt); the
// random user with a seed that repeats (QUBRA_SEED overrides it) and at least
// 10,000 actions.
const environments = {
  tst_robustness: { QUBRA_SEED: process.env.QUBRA_SEED || '20261217',
                    QUBRA_ACTIONS: process.env.QUBRA_ACTIONS || '10000' },
};
const testPrograms = buildDir => fs.readFileSync(path.join(buildDir, 'tests.txt'), 'utf8').split('\n').filter(Boolean)
  .map(name => ({ name, environment: environments[name] }));

async function runTestProgram(page, base, name, environment = {}) {
  const query = [name, ...Object.entries(environment).map(([k, v]) => `${k}=${v}`)].join('&');
  await page.goto(`${base}tests/tests.html?${query}`);
  await page.until('window.testOutput && window.testOutput.some(l => /^Totals:|^ERROR|^EXIT/.test(l))',
                   900000, `${name} to finish`);
  return page.evaluate('window.testOutput');
}

async function tables(session, { base, buildDir }) {
  let failed = 0;
  for (const { name, environment } of testPrograms(buildDir)) {
    const output = await runTestProgram(session.page, base, name, environment);
    for (const line of output.filter(l => /^(FAIL|XPASS|ERROR|EXIT|QFATAL|QINFO)/.test(l) || /^\s+(Actual|Expected|Loc)/.test(l)))
      console.log('     ' + line);
    const totals = output.find(l => l.startsWith('Totals:')) || '(no totals)';
    const ok = /^Totals: \d+ passed, 0 failed/.test(totals);
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${totals}`);
    failed += ok ? 0 : 1;
  }
  if (failed)
    throw new Error(`${failed} test program(s) failed in ${session.name}`);
}

module.exports = { tables };

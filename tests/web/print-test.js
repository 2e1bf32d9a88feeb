// Printing (part of the page test, tests/web/run.js): the report with the
// first tab's results shown, then "Печать ..." hands the browser a PDF,
// "Отчет QUBRA стена.pdf", whose text (pdftotext) holds the report's first
// line and the typed height.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { sleep } = require('./browser.js');
const { check, places, resultsChoice, expectedFirstLine, layout, until, running } = require('./page.js');

// The report of the first tab printed as a download into `downloads`.
async function printPath(session, { downloads }) {
  const { page } = session;
  const at = layout(page.width, page.height);
  // The report with the first tab's results, then "Печать ..." as a download.
  await page.click(...at.inMain(places.resultsMenu));
  await sleep(300);
  await page.click(...at.inMain(places.showResultsItem));
  await sleep(500);
  await page.click(...at.inDialog(resultsChoice, resultsChoice.firstBox));
  await sleep(200);
  await page.click(...at.inDialog(resultsChoice, resultsChoice.show));
  await sleep(500);
  await page.click(...at.inMain(places.fileMenu));
  await sleep(300);
  await page.click(...at.inMain(places.printItem));
  let pdf;
  await until('the PDF download', 30000, async () => {
    pdf = fs.readdirSync(downloads).find(f => f.endsWith('.pdf'));
    return pdf !== undefined && fs.statSync(path.join(downloads, pdf)).size > 0;
  });
  await sleep(500);
  const text = execFileSync('pdftotext', ['-layout', path.join(downloads, pdf), '-']).toString();
  const firstLine = text.split('\n').find(l => l.trim() !== '') || '';
  console.log(`     ${pdf}: first line "${firstLine.trim()}"`);
  check(pdf === 'Отчет QUBRA стена.pdf', 'the download is named "Отчет QUBRA стена.pdf"');
  check(/3800 мм/.test(text), 'the report holds the typed height, 3800 мм');
  check(text.includes(expectedFirstLine), `"Печать ..." yields a PDF that holds the report's first line`);
  check(await running(page), 'the program still runs');
  // Firefox opens a downloaded PDF in a tab of its own, in front of the
  // program (its default for PDFs); back to the program's tab, as a user
  // goes back. A page in a tab behind others is not drawn.
  for (const other of await session.browser.pages())
    if (other !== page.page)
      await other.close();
  await page.page.bringToFront();
}


module.exports = { printPath };

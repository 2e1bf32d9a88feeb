// The page in a third engine: WebKit, the engine of Safari and of every
// browser on an iPhone or iPad, as Debian's WebKitGTK has it (its
// MiniBrowser, driven over WebDriver by WebKitWebDriver from
// webkit2gtk-driver, on a virtual display of its own). The program starts
// and is drawn, keys typed at a field's element reach the program, a
// calculation's outcome is said in the live region, and "Печать ..." gives a
// PDF where the browser lets it be saved.
//   node tests/web/webkit-test.js BUILD-DIR OUT-DIR PORT
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const { decodePng, sleep, startDisplay } = require('./browser.js');
const { serve } = require('./serve.js');

const [buildDir, outDir, port] = process.argv.slice(2);
const base = `http://127.0.0.1:${port}/`;
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const size = { width: 1280, height: 900 };

function check(condition, what) {
  if (!condition)
    throw new Error('FAILED: ' + what);
  console.log('ok   ' + what);
}

// A WebDriver session: the W3C protocol over HTTP, each command a JSON
// request.
class WebDriver {
  constructor(url) {
    this.url = url;
  }

  async command(method, route, body) {
    const response = await fetch(this.url + route, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok || (answer.value && answer.value.error))
      throw new Error(`WebDriver ${method} ${route}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }

  async start(capabilities) {
    const value = await this.command('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    this.session = `/session/${value.sessionId}`;
    return value.capabilities;
  }

  run(route, body, method = 'POST') {
    return this.command(method, this.session + route, body);
  }

  async stop() {
    if (this.session)
      await this.command('DELETE', this.session).catch(() => {});
  }

  // A script's value; the script is a function body, its arguments in
  // `arguments`.
  evaluate(script, ...args) {
    return this.run('/execute/sync', { script, args });
  }

  async until(script, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      if (await this.evaluate(script).catch(() => false))
        return;
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${what}`);
  }

  async element(selector) {
    const found = await this.run('/element', { using: 'css selector', value: selector });
    return Object.values(found)[0];
  }

  // Keys sent to an element, as the keyboard types them while it has the
  // focus.
  async typeAt(selector, text) {
    await this.run(`/element/${await this.element(selector)}/value`, { text });
  }

  async screenshot() {
    return decodePng(Buffer.from(await this.run('/screenshot', undefined, 'GET'), 'base64'));
  }
}

const byName = name => `#access [data-name="${name}"]`;
const said = 'return [...document.querySelectorAll("#access .qubra-said")].map(r => r.textContent).filter(Boolean).join(" | ")';
const sameColour = (a, b, tolerance) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

async function webkitPath(driver, downloads) {
  await driver.run('/window/rect', { width: size.width, height: size.height });
  await driver.run('/url', { url: base });
  await driver.until('return !!(window.qubraSteps && window.qubraSteps.some(s => s[0] === "Running"))', 90000,
                     'the program to run');
  check(true, 'the program downloads and starts');
  // The window's face, drawn on the canvas.
  await driver.until('return !!document.querySelector(\'#access [data-name="AboutBox"]\')', 30000, 'the about box');
  await sleep(1000);
  const contexts = await driver.evaluate(`
    const canvas = document.getElementById('screen');
    return { webgl: !!canvas.getContext('webgl'), drawn: !!canvas.getContext('2d') };`);
  check(contexts.drawn && !contexts.webgl, 'the screen\'s canvas holds the program\'s 2D context, and no WebGL');
  const shot = await driver.screenshot();
  fs.writeFileSync(path.join(outDir, 'webkit-start.png'),
                   Buffer.from(await driver.run('/screenshot', undefined, 'GET'), 'base64'));
  const place = await driver.evaluate(`
    const box = document.querySelector('#access main').getBoundingClientRect();
    return [Math.round(box.left + 400), Math.round(box.top + 650)];`);
  const face = shot.at(...place);
  check(sameColour(face, [239, 239, 239], 2), `the main window is drawn (its face at ${place}: ${face})`);

  await driver.evaluate(`document.querySelector('${byName('OKButton')}').click();`);
  await driver.until('return !document.querySelector(\'#access [data-name="AboutBox"]\')', 5000, 'the about box to close');
  check(true, 'the about box closes on its OK button pressed through its element');

  // Keys typed at the load field's element reach the program, with its
  // keystroke rules (a letter is refused).
  await driver.evaluate(`document.querySelector('${byName('PvldEdit')}').focus();`);
  await sleep(300);
  await driver.typeAt(byName('PvldEdit'), '\uE010' + '5x'); // End, a digit, a letter
  await sleep(500);
  const value = await driver.evaluate(`return document.querySelector('${byName('PvldEdit')}').value;`);
  check(value === '50,005', `keys typed at the load field's element reach the program's field (${value})`);
  await driver.typeAt(byName('PvldEdit'), '\uE003'); // Backspace
  await sleep(300);

  // "РАССЧИТАТЬ", pressed through its element: the outcome said at once.
  await driver.evaluate(`document.querySelector('${byName('Button1')}').click();`);
  await sleep(600);
  const heard = await driver.evaluate(said);
  check(heard === 'Все условия выполнены.', `"РАССЧИТАТЬ" is said in the live region: "${heard}"`);
  fs.writeFileSync(path.join(outDir, 'webkit-calculated.png'),
                   Buffer.from(await driver.run('/screenshot', undefined, 'GET'), 'base64'));

  // The report, then "Печать ...".
  const menu = async (top, item) => {
    for (const text of [top, item]) {
      await driver.evaluate(`[...document.querySelectorAll('#access [role="menuitem"]')]
        .find(e => e.textContent === arguments[0]).click();`, text);
      await sleep(300);
    }
  };
  await menu('Результаты', 'Показать результаты ...');
  await driver.evaluate(`document.querySelector('${byName('AVKYSKCheckBox')}').click();`);
  await sleep(200);
  await driver.evaluate(`document.querySelector('${byName('KuvaButton')}').click();`);
  await sleep(500);
  // The download as the page hands it to the browser (a link to the PDF,
  // clicked), kept: a browser driven by WebDriver may save no download.
  await driver.evaluate(`
    window.qubraDownloads = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download)
        window.qubraDownloads.push({ name: this.download, url: this.href });
      return click.call(this);
    };`);
  await menu('Файл', 'Печать ...');
  await driver.until('return window.qubraDownloads.length > 0', 15000, 'the PDF download');
  await sleep(500);
  const saved = fs.readdirSync(downloads).find(f => f.endsWith('.pdf'));
  const handed = await driver.run('/execute/async', { args: [], script: `
    const done = arguments[arguments.length - 1];
    const { name, url } = window.qubraDownloads[0];
    fetch(url).then(r => r.arrayBuffer()).then(bytes => {
      let text = '';
      for (const b of new Uint8Array(bytes))
        text += String.fromCharCode(b);
      done({ name, data: btoa(text) });
    }, error => done({ name, error: String(error) }));` });
  check(handed.name === 'Отчет QUBRA стена.pdf' && handed.data, `"Печать ..." hands the browser ${handed.name}`);
  const pdf = path.join(outDir, 'webkit-report.pdf');
  fs.writeFileSync(pdf, Buffer.from(handed.data, 'base64'));
  const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
  check(text.includes('ДАННЫЕ РАСЧЕТА "Без названия"'), 'the PDF holds the report'
        + (saved ? `, and the browser saved it as ${saved}` : ' (the browser driven by WebDriver saved no download)'));
  check(await driver.evaluate('return window.qubraExit === undefined && window.qubra.status === "Running";'),
        'the program still runs');
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve(path.join(buildDir, 'dist'), Number(port));
  const display = await startDisplay();
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'qubra-webkit-'));
  const downloads = path.join(home, 'Downloads');
  fs.mkdirSync(downloads);
  const driverPort = Number(port) + 1;
  const env = { ...process.env, DISPLAY: display.name, HOME: home, XDG_DOWNLOAD_DIR: downloads,
                LANG: 'ru_RU.UTF-8' };
  const webDriver = spawn('/usr/bin/WebKitWebDriver', [`--port=${driverPort}`], { env, stdio: 'ignore' });
  const driver = new WebDriver(`http://127.0.0.1:${driverPort}`);
  try {
    for (let i = 0; i < 100; i++) {
      if (await fetch(`http://127.0.0.1:${driverPort}/status`).then(r => r.ok).catch(() => false))
        break;
      await sleep(100);
    }
    const capabilities = await driver.start({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    });
    console.log(`---- WebKitGTK ${capabilities.browserVersion} (MiniBrowser)`);
    await webkitPath(driver, downloads);
  } finally {
    await driver.stop();
    webDriver.kill();
    display.stop();
    await server.stop();
    fs.rmSync(home, { recursive: true, force: true });
  }
}

main().catch(error => {
  console.error(error.message);
  process.exit(1);
});

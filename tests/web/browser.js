// Debian's Chromium and Firefox ESR driven through puppeteer-core (pinned in
// package.json), each as a person starts it, with its default settings:
// Chromium over its DevTools protocol, headless, and in a window on a
// virtual display of its own (Xvfb); without a graphics card Chromium gives
// a page no WebGL there. Firefox over WebDriver BiDi on a virtual display,
// with WebGL through Mesa, and with WebGL switched off. The program needs no
// WebGL in any of them. Shared by the browser test and the benchmark: start,
// one page, clicks, keys, screenshots and their pixels.
const puppeteer = require('puppeteer-core');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// A virtual display from QUBRA_WEB_DISPLAY (default 600) upwards, the first
// one that is free.
async function startDisplay() {
  const first = Number(process.env.QUBRA_WEB_DISPLAY || 600);
  for (let number = first; number < first + 50; number++) {
    if (fs.existsSync(`/tmp/.X${number}-lock`))
      continue;
    const proc = spawn('Xvfb', [`:${number}`, '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                       { stdio: 'ignore' });
    const socket = `/tmp/.X11-unix/X${number}`;
    for (let i = 0; i < 100 && proc.exitCode === null && !fs.existsSync(socket); i++)
      await sleep(50);
    if (proc.exitCode === null && fs.existsSync(socket))
      return { name: `:${number}`, stop: () => proc.kill() };
    proc.kill();
  }
  throw new Error('no free X display for Firefox');
}

// The flags of every Chromium started here: a profile of its own and no
// first-run questions, as a test needs; nothing that changes what a page
// meets. As root (a test machine's, never a user's) Chromium does not start
// without --no-sandbox.
const chromiumFlags = options => [
  ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
  '--no-first-run', '--no-default-browser-check', '--hide-scrollbars',
  `--window-size=${options.width},${options.height}`];

async function launchChromium(options, { window = false, flags = [] } = {}) {
  const display = window ? await startDisplay() : null;
  try {
    return { display, browser: await puppeteer.launch({
      browser: 'chrome', executablePath: '/usr/bin/chromium', headless: !window,
      defaultViewport: null, userDataDir: options.profile,
      ...(display ? { env: { ...process.env, DISPLAY: display.name } } : {}),
      args: [...chromiumFlags(options), ...flags],
    }) };
  } catch (error) {
    if (display)
      display.stop();
    throw error;
  }
}

async function launchFirefox(options, prefs = {}) {
  const display = await startDisplay();
  try {
    return { display, browser: await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
      defaultViewport: null, userDataDir: options.profile,
      env: { ...process.env, DISPLAY: display.name, HOME: options.home },
      args: [`--width=${options.width}`, `--height=${options.height}`],
      extraPrefsFirefox: { ...prefs, ...options.prefs },
    }) };
  } catch (error) {
    display.stop();
    throw error;
  }
}

async function allowChromiumDownloads(browser, folder) {
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
}

// Each kind with its engine's family, whose page checks it takes.
const kinds = {
  chromium: {
    name: 'Chromium', family: 'chromium',
    launch: options => launchChromium(options),
    allowDownloads: allowChromiumDownloads,
  },
  'chromium-window': {
    name: 'Chromium in a window', family: 'chromium',
    launch: options => launchChromium(options, { window: true }),
    allowDownloads: allowChromiumDownloads,
  },
  firefox: {
    name: 'Firefox', family: 'firefox',
    launch: options => launchFirefox(options),
    // Firefox saves downloads into the Downloads folder of its home, which
    // for the test is a folder of the profile's linked to the test's.
    async allowDownloads() {},
  },
  'firefox-nowebgl': {
    name: 'Firefox without WebGL', family: 'firefox',
    launch: options => launchFirefox(options, { 'webgl.disabled': true }),
    async allowDownloads() {},
  },
};

// A browser of the kind (a key of kinds) with a fresh profile, and one page of
// the given CSS size at one device pixel per CSS pixel.
async function launch(kind, width, height, options = {}) {
  const type = kinds[kind];
  if (!type)
    throw new Error('unknown browser ' + kind);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `qubra-${kind}-`));
  const home = path.join(profile, 'home');
  fs.mkdirSync(home);
  if (options.downloads)
    fs.symlinkSync(path.resolve(options.downloads), path.join(home, 'Downloads'));
  const profileDir = path.join(profile, 'profile');
  fs.mkdirSync(profileDir);
  const { browser, display } = await type.launch({ width, height, profile: profileDir, home, ...options });
  if (options.downloads)
    await type.allowDownloads(browser, options.downloads);
  const pages = await browser.pages();
  const page = new Page(pages[0] || await browser.newPage());
  await page.resize(width, height);
  return {
    kind, family: type.family, name: type.name, browser, page,
    async version() { return browser.version(); },
    async close() {
      await Promise.race([browser.close().catch(() => {}), sleep(10000)]);
      const proc = browser.process();
      if (proc && proc.exitCode === null)
        proc.kill('SIGKILL');
      if (display)
        display.stop();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

class Page {
  constructor(page) {
    this.page = page;
    this.console = [];
    page.on('console', message => this.console.push(message.text()));
    page.on('pageerror', error => this.console.push('EXCEPTION ' + (error && error.message)));
  }

  // The page's CSS size; a device pixel ratio other than 1 stands for the
  // browser's zoom.
  async resize(width, height, { deviceScaleFactor = 1 } = {}) {
    await this.page.setViewport({ width, height, deviceScaleFactor });
    this.width = width;
    this.height = height;
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60000 });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'domcontentloaded', timeout: 60000 });
  }

  // A function that runs in every document the page opens from now on,
  // before the document's own scripts.
  async preload(script) {
    await this.page.evaluateOnNewDocument(script);
  }

  // A script's value in the page; a function runs with the arguments given.
  async evaluate(script, ...args) {
    return this.page.evaluate(script, ...args);
  }

  // Waits until the script is true in the page.
  async until(script, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      if (await this.page.evaluate(script).catch(() => false))
        return;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what || script}`);
  }

  async click(x, y, clicks = 1) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.click(x, y, { count: clicks });
  }

  // The left button pressed at one place, moved in steps and let go at another.
  async drag([fromX, fromY], [toX, toY]) {
    await this.page.mouse.move(fromX, fromY);
    await this.page.mouse.down();
    await this.page.mouse.move(toX, toY, { steps: 8 });
    await this.page.mouse.up();
  }

  // The right button, as for a context menu.
  async contextClick(x, y) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.click(x, y, { button: 'right' });
  }

  // A named key (Tab, Enter, End, Home, Backspace, Escape) or one character,
  // with the modifiers held (Control, Shift, Alt) in their order.
  async key(name, held = []) {
    for (const modifier of held)
      await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(name);
    for (const modifier of [...held].reverse())
      await this.page.keyboard.up(modifier);
  }

  // One key at a time, each handled before the next, as a user types.
  async type(text) {
    for (const ch of text) {
      await this.page.keyboard.press(ch);
      await sleep(60);
    }
  }

  // A clip is in the page's coordinates and within what is seen: a capture
  // beyond the viewport would make the page larger for a moment, which the
  // program's page takes for a new size.
  async screenshot(clip) {
    const options = { type: 'png', captureBeyondViewport: false };
    if (clip)
      options.clip = clip;
    return Buffer.from(await this.page.screenshot(options));
  }
}

// The pixels of a PNG as the browsers write their screenshots: 8 bits per
// channel, RGB or RGBA, not interlaced.
function decodePng(png) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('ascii', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0)
        throw new Error('unexpected PNG layout');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels)
        throw new Error('unexpected PNG colour type ' + body[9]);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = v & 255;
    }
  }
  return {
    width, height,
    at(x, y) {
      const i = y * stride + x * channels;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}

// The kinds a user meets, every one the page test runs in.
const browsers = Object.keys(kinds);
const familyOf = kind => kinds[kind] && kinds[kind].family;

module.exports = { launch, decodePng, sleep, browsers, familyOf, startDisplay };

// A headless Chromium driven through its DevTools protocol (Debian's node-ws is
// the client): start, a page session, clicks, keys, screenshots and their
// pixels. Shared by the browser test and the benchmark.
const WebSocket = require('ws');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Chromium with a profile of its own; WebGL through its software renderer.
async function launch(width, height) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qubra-chromium-'));
  const proc = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--hide-scrollbars',
    '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, `--window-size=${width},${height}`, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Chromium did not start:\n' + text)), 30000);
    proc.stderr.on('data', chunk => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    proc.on('exit', code => reject(new Error(`Chromium ended with ${code}:\n${text}`)));
  });
  const ws = new WebSocket(url, { perMessageDeflate: false, maxPayload: 512 * 1024 * 1024 });
  await new Promise((resolve, reject) => { ws.on('open', resolve); ws.on('error', reject); });
  const browser = new Browser(proc, ws, profile);
  return browser;
}

class Browser {
  constructor(proc, ws, profile) {
    this.proc = proc;
    this.ws = ws;
    this.profile = profile;
    this.nextId = 0;
    this.pending = new Map();
    this.listeners = new Set();
    ws.on('message', data => {
      const message = JSON.parse(data);
      if (message.id !== undefined) {
        const call = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error)
          call.reject(new Error(`${call.method}: ${message.error.message}`));
        else
          call.resolve(message.result);
      } else {
        for (const listener of this.listeners)
          listener(message);
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.nextId;
    this.ws.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  // A new tab of the given CSS size, at one device pixel per CSS pixel.
  async newPage(width, height) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
                    { width, height, deviceScaleFactor: 1, mobile: false });
    return page;
  }

  async close() {
    try { await this.send('Browser.close'); } catch (e) { /* already gone */ }
    await Promise.race([new Promise(resolve => this.proc.on('exit', resolve)), sleep(5000)]);
    if (this.proc.exitCode === null)
      this.proc.kill();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    browser.listeners.add(message => {
      if (message.sessionId !== sessionId)
        return;
      if (message.method === 'Runtime.consoleAPICalled')
        this.console.push(message.params.args.map(a => a.value !== undefined ? a.value : a.description).join(' '));
      else if (message.method === 'Runtime.exceptionThrown')
        this.console.push('EXCEPTION ' + message.params.exceptionDetails.text + ' '
                          + (message.params.exceptionDetails.exception || {}).description);
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
                                                         { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }

  // Waits until the expression is true in the page.
  async until(expression, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      if (await this.evaluate(expression))
        return;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what || expression}`);
  }

  async click(x, y, clicks = 1) {
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    for (let clickCount = 1; clickCount <= clicks; clickCount++) {
      const at = { x, y, button: 'left', clickCount };
      await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
      await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
    }
  }

  // A named key (Tab, Enter, End, Backspace, Escape) or one character.
  async key(name, modifiers = 0) {
    const named = {
      Tab: { code: 'Tab', keyCode: 9 }, Enter: { code: 'Enter', keyCode: 13, text: '\r' },
      End: { code: 'End', keyCode: 35 }, Home: { code: 'Home', keyCode: 36 },
      Backspace: { code: 'Backspace', keyCode: 8 }, Escape: { code: 'Escape', keyCode: 27 },
    }[name];
    let event;
    if (named) {
      event = { key: name, code: named.code, windowsVirtualKeyCode: named.keyCode, text: named.text };
    } else {
      const upper = name.toUpperCase();
      const isDigit = name >= '0' && name <= '9';
      event = { key: name, code: isDigit ? 'Digit' + name : 'Key' + upper,
                windowsVirtualKeyCode: upper.charCodeAt(0), text: modifiers ? undefined : name };
    }
    event.nativeVirtualKeyCode = event.windowsVirtualKeyCode;
    await this.send('Input.dispatchKeyEvent', { type: event.text ? 'keyDown' : 'rawKeyDown', modifiers, ...event });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers, ...event, text: undefined });
  }

  // One key at a time, each handled before the next, as a user types.
  async type(text) {
    for (const ch of text) {
      await this.key(ch);
      await sleep(60);
    }
  }

  async screenshot(clip) {
    const params = { format: 'png', captureBeyondViewport: false };
    if (clip)
      params.clip = { ...clip, scale: 1 };
    const { data } = await this.send('Page.captureScreenshot', params);
    return Buffer.from(data, 'base64');
  }
}

// The pixels of a PNG as Chromium writes its screenshots: 8 bits per channel,
// RGB or RGBA, not interlaced.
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

module.exports = { launch, decodePng, sleep };

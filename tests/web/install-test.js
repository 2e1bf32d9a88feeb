// Installation (part of the page test, tests/web/run.js).
const { check } = require('./page.js');

// Chromium: the page can be installed as an app.
async function installability(session) {
  const cdp = await session.page.page.createCDPSession();
  const { installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors');
  console.log(`     Page.getInstallabilityErrors: ${JSON.stringify(errors)}`);
  check(errors.length === 0, 'Chromium reports no installability errors');
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0, `the manifest ${manifest.url} has no errors`);
  await cdp.detach();
}

module.exports = { installability };

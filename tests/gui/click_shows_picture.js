'use strict';
// Opens an exported page in chromium, clicks the button and reports what the
// learner sees: node click_shows_picture.js PAGE.html BUTTON IMAGE
const { pathToFileURL } = require('node:url');
const { launch, open } = require('../e2e/lib/browser');

(async () => {
  const [file, button, image] = process.argv.slice(2);
  const browser = await launch();
  try {
    const { page, errors } = await open(browser.context, pathToFileURL(file).href);
    const seen = () => page.evaluate((n) => {
      const el = document.querySelector('[data-vlm-name="' + n + '"]');
      const img = el && el.querySelector('img');
      return { visibility: el ? getComputedStyle(el).visibility : 'missing', loaded: !!img && img.naturalWidth > 0 };
    }, image);
    const before = await seen();
    await page.click('[data-vlm-name="' + button + '"] button');
    const after = await seen();
    const caption = await page.textContent('[data-vlm-name="' + button + '"] button');
    process.stdout.write(JSON.stringify({ before, after, caption, errors }));
  } finally {
    await browser.close();
  }
})().catch((e) => { process.stderr.write(String(e && e.stack || e)); process.exit(1); });

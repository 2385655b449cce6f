'use strict';
// Plays one page of an unpacked SCORM package in chromium, in a harness whose
// window.API is scorm-again's SCORM 1.2 runtime, once per answer given:
//   node play_scorm_page.js PACKAGE_DIR PAGE CHECK_CAPTION WATCHED SHOT ANSWER...
// For each answer: the option is chosen, CHECK_CAPTION clicked, and the
// data model and the WATCHED element's visibility before and after reported
// as one JSON array on stdout. SHOT: a picture of the first launch.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, open } = require('../e2e/lib/browser');
const { serve } = require('../e2e/lms/lib/server');

const SCORM_AGAIN = path.join(__dirname, '..', 'e2e', 'node_modules', 'scorm-again', 'dist');
const HARNESS = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>LMS</title>
<script src="/lib/scorm12.js"></script>
<script>
window.calls = [];
window.API = new Scorm12API({ lmsCommitUrl: false, logLevel: 5 });
["LMSInitialize", "LMSFinish", "LMSCommit"].forEach(function (n) { API.on(n, function () { calls.push(n); }); });
function launchSco(src) { document.getElementById("sco").src = src; }
function leave() { document.getElementById("sco").src = "about:blank"; }
</script></head><body><iframe id="sco" style="width:1000px;height:700px"></iframe></body></html>`;

(async () => {
  const [pkg, page, checkCaption, watched, shot, ...answers] = process.argv.slice(2);
  const harness = fs.mkdtempSync(path.join(os.tmpdir(), 'vlm-road-lms-'));
  fs.writeFileSync(path.join(harness, 'harness.html'), HARNESS);
  const server = await serve({ '/lib/': SCORM_AGAIN, '/lms/': harness, '/course/': pkg });
  const browser = await launch();
  const results = [];
  try {
    for (const [n, answer] of answers.entries()) {
      const { page: lms, errors } = await open(browser.context, server.base + '/lms/harness.html');
      try {
        await lms.evaluate((s) => launchSco(s), server.base + '/course/' + page);
        await lms.waitForFunction(() => calls.includes('LMSInitialize'));
        const frame = lms.frameLocator('#sco');
        const element = frame.locator('[data-vlm-name="' + watched + '"]');
        await element.waitFor({ state: 'attached' });
        const visibility = () => element.evaluate((e) => getComputedStyle(e).visibility);
        const before = await visibility();
        await frame.getByText(answer, { exact: true }).click();
        await frame.getByRole('button', { name: checkCaption }).click();
        const after = await visibility();
        if (n === 0 && shot) await lms.screenshot({ path: shot });
        const sco = lms.mainFrame().childFrames()[0];
        const refused = await sco.evaluate(() => (window.VLMLms ? VLMLms.errors.slice() : ['no VLMLms']));
        await lms.evaluate(() => leave());
        await lms.waitForFunction(() => calls.includes('LMSFinish'));
        const data = await lms.evaluate(() => {
          const c = API.renderCMIToJSONObject().cmi || API.renderCMIToJSONObject();
          return { status: c.core.lesson_status, raw: c.core.score.raw, max: c.core.score.max, calls: calls.slice() };
        });
        results.push({ answer, before, after, ...data, errors: errors.concat(refused.map((e) => 'LMS refused ' + JSON.stringify(e))) });
      } finally {
        await lms.close();
      }
    }
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(harness, { recursive: true, force: true });
  }
  process.stdout.write(JSON.stringify(results));
})().catch((e) => { process.stderr.write(String((e && e.stack) || e)); process.exit(1); });

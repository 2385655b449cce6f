'use strict';
// The AICC folder the program exports from the English short-course template,
// launched the way an LMS launches its units (the .au file's address plus
// AICC_SID and AICC_URL) against a loopback HACP service.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launch, open } = require('../lib/browser');
const { serve } = require('../lms/lib/server');
const { Hacp, core } = require('./lib/hacp');
const cli = require('./lib/cli');

const SKIP = cli.missing();
const MODES = [['multi', ['--multi-sco']], ['single', ['--single-sco']]];

let work; let browser; let server; const hacp = new Hacp(); const out = {};
test.before(async () => {
  if (SKIP) return;
  work = cli.scratch('aicc');
  const file = cli.newCourse(work, 'Short course with a quiz', 'EN');
  for (const [mode, flags] of MODES) {
    const dir = path.join(work, mode + 'course');
    out[mode] = { dir, run: cli.exportCourse('aicc', file, dir, flags) };
  }
  browser = await launch();
  server = await serve({ '/multi/': out.multi.dir, '/single/': out.single.dir }, { '/hacp': hacp.route });
});
test.after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (work) fs.rmSync(work, { recursive: true, force: true });
});

// The fields of a course structure file: one array of unquoted fields per line.
function csv(file) {
  return fs.readFileSync(file, 'latin1').split('\r\n').filter((l) => l !== '')
    .map((l) => l.split(',').map((f) => f.replace(/^"|"$/g, '')));
}

// The units of the .au file as {id, file, launch, mastery}.
function units(dir, name) {
  const [head, ...rows] = csv(path.join(dir, name + '.au'));
  const col = (n) => head.findIndex((h) => h.toLowerCase() === n.toLowerCase());
  return rows.map((r) => ({ id: r[col('System_ID')], file: r[col('File_name')], launch: r[col('Web_Launch')], mastery: r[col('Mastery_Score')] }));
}

const failed = (mode) => !out[mode] || out[mode].run.status !== 0;
const noExport = () => 'the AICC export failed: see the export test';

for (const [mode] of MODES) {
  test(`${mode}: the command line exports the course structure files`, { skip: SKIP, timeout: 10000 }, (t) => {
    const { dir, run } = out[mode];
    assert.equal(run.status, 0, run.describe());
    const name = mode + 'course';
    for (const ext of ['.au', '.des', '.cst', '.crs']) assert.ok(fs.existsSync(path.join(dir, name + ext)), name + ext);
    assert.match(fs.readFileSync(path.join(dir, name + '.crs'), 'latin1'), /^\[Course\]\r\n[\s\S]*Course_Title = Short course\r\n[\s\S]*Total_AUs = (\d+)\r\n/);
    const au = units(dir, name);
    if (mode === 'multi') {
      assert.deepEqual(au.map((u) => [u.id, u.launch, u.mastery]), [2, 3, 4, 5, 6].map((n) => [`A0000000${n}`, 'page=' + n, n === 5 ? '10' : '']));
      assert.equal(fs.readFileSync(path.join(dir, 'leoindex.inc'), 'latin1').trim(), 'var arrPageIndex = new Array(2,3,4,5,6,0);');
    } else {
      assert.deepEqual(au.map((u) => [u.id, u.file, u.launch, u.mastery]), [['A00000001', 'index.html', '', '10']]);
    }
    assert.match(fs.readFileSync(path.join(dir, 'pages', 'p00005', '_page.html'), 'latin1'), /src="\.\.\/aicc\/lmsAICC\.js"/);
    assert.ok(fs.existsSync(path.join(dir, 'pages', 'aicc', 'lmsAICC.js')));
  });
}

// The launch address of a unit: its file, its Web_Launch parameters, then the LMS's own.
function launchUrl(mode, unit, sid) {
  const query = (unit.launch ? unit.launch + '&' : '') + 'aicc_sid=' + encodeURIComponent(sid) + '&aicc_url=' + encodeURIComponent(server.base + '/hacp');
  return server.base + '/' + mode + '/' + unit.file + '?' + query;
}

async function contentAt(page, pattern) {
  for (let i = 0; i < 100; i++) {
    const f = page.frame({ name: 'vlmcontent' });
    if (f && pattern.test(f.url())) { await f.waitForLoadState('load'); return f; }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('the content frame never showed ' + pattern);
}

const names = (cmds) => cmds.map((c) => c.command);
const puts = (cmds) => cmds.filter((c) => c.command === 'putparam').map((c) => core(c.data));

async function answerAndExit(page, sid, caption) {
  const quiz = await contentAt(page, /pages\/p00005\/_page\.html/);
  await hacp.waitFor(sid, (c) => names(c).includes('putparam'));
  await quiz.getByText(caption, { exact: true }).click();
  await quiz.getByRole('button', { name: 'Check the answer' }).click();
  await page.click('#vlmExit');
  return hacp.waitFor(sid, (c) => names(c).includes('exitau'));
}

for (const [label, caption, status, score] of [['right', 'A summary of the key points', 'passed', '10'], ['wrong', 'A final test', 'failed', '0']]) {
  test(`multi: the quiz unit answered ${label} sends GetParam, PutParam "${status}" with score ${score}, then ExitAU`, { skip: SKIP, timeout: 30000 }, async (t) => {
    if (failed('multi')) return t.skip(noExport('multi'));
    const unit = units(out.multi.dir, 'multicourse').find((u) => u.launch === 'page=5');
    const sid = hacp.open();
    const { page, errors } = await open(browser.context, launchUrl('multi', unit, sid));
    const cmds = await answerAndExit(page, sid, caption);
    assert.equal(cmds[0].command, 'getparam');
    assert.equal(cmds[cmds.length - 1].command, 'exitau');
    assert.equal(names(cmds).filter((n) => n === 'exitau').length, 1, 'ExitAU once');
    const sent = puts(cmds);
    assert.equal(sent[0].lesson_status, 'incomplete', 'an exercise is incomplete until answered');
    const last = sent[sent.length - 1];
    assert.equal(last.lesson_status, status);
    assert.equal(last.score, score);
    assert.match(last.time, /^\d{2,4}:\d{2}:\d{2}$/);
    await page.close();
    assert.deepEqual(errors, []);
  });
}

test('multi: an information unit reports "completed" once shown', { skip: SKIP, timeout: 20000 }, async (t) => {
  if (failed('multi')) return t.skip(noExport('multi'));
  const unit = units(out.multi.dir, 'multicourse').find((u) => u.launch === 'page=3');
  const sid = hacp.open();
  const { page, errors } = await open(browser.context, launchUrl('multi', unit, sid));
  await contentAt(page, /pages\/p00003\/_page\.html/);
  const cmds = await hacp.waitFor(sid, (c) => puts(c).some((p) => p.lesson_status === 'completed'));
  assert.equal(cmds[0].command, 'getparam');
  assert.ok(puts(cmds).some((p) => p.lesson_status === 'completed'), JSON.stringify(cmds));
  await page.click('#vlmExit');
  await hacp.waitFor(sid, (c) => names(c).includes('exitau'));
  await page.close();
  assert.deepEqual(errors, []);
});

test('single: the course unit walks to the quiz and reports the course result', { skip: SKIP, timeout: 30000 }, async (t) => {
  if (failed('single')) return t.skip(noExport('single'));
  const [unit] = units(out.single.dir, 'singlecourse');
  const sid = hacp.open({ mastery: unit.mastery });
  const { page, errors } = await open(browser.context, launchUrl('single', unit, sid));
  await contentAt(page, /pages\/p00002\/_page\.html/);
  await page.frame({ name: 'vlmtree' }).getByText('Check yourself', { exact: true }).click();
  const cmds = await answerAndExit(page, sid, 'A summary of the key points');
  assert.deepEqual([cmds[0].command, cmds[cmds.length - 1].command], ['getparam', 'exitau']);
  const last = puts(cmds).pop();
  assert.equal(last.lesson_status, 'passed');
  assert.equal(last.score, '10');
  await page.close();
  assert.deepEqual(errors, []);
});

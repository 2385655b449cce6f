'use strict';
// Runs the real command line: courses made from the shipped templates and
// exported by the program itself. CTest passes the executable in VLM_CLI.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const ROOT = path.resolve(__dirname, '..', '..', '..', '..');
const DATA = path.join(ROOT, 'data');
const CLI = process.env.VLM_CLI || '';

// A reason to skip every test of a file, or false when the command line is there.
function missing() {
  if (!CLI) return 'VLM_CLI is not set: build the target vellumar-cli and run through CTest (or set VLM_CLI)';
  if (!fs.existsSync(CLI)) return 'VLM_CLI does not exist: ' + CLI;
  return false;
}

// One run, bounded in time; the output decoded as UTF-8 (the terminal's encoding).
function run(args, timeout = 60000) {
  const r = spawnSync(CLI, ['--program-dir', DATA, '--yes', '--quiet', ...args], {
    encoding: 'utf8', timeout, env: Object.assign({}, process.env, { ASAN_OPTIONS: process.env.ASAN_OPTIONS || 'detect_leaks=1' }),
  });
  const result = { status: r.status, signal: r.signal, stdout: r.stdout || '', stderr: r.stderr || '', args };
  result.describe = () => `vellumar-cli ${args.join(' ')} -> ${r.error ? r.error.message : 'exit ' + r.status}` +
    (r.signal ? ' (' + r.signal + ')' : '') + '\n' + (result.stderr + result.stdout).slice(0, 3000);
  return result;
}

// A scratch folder removed by the caller.
function scratch(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'vlm-exported-' + name + '-'));
}

// The course file of a new course from a template; throws with the run's output when it fails.
function newCourse(dir, template, lang, name = 'course') {
  const file = path.join(dir, name + '.vlmproject');
  const r = run(['new', '--template', template, '--lang', lang, file]);
  if (r.status !== 0 || !fs.existsSync(file)) throw new Error(r.describe());
  return file;
}

// kind: scorm | offline | aicc; extra: more options of the target.
function exportCourse(kind, file, output, extra = []) {
  return run(['export', kind, file, '-o', output, ...extra]);
}

function unzip(archive, dir) {
  fs.mkdirSync(dir, { recursive: true });
  const r = spawnSync('unzip', ['-q', '-o', archive, '-d', dir], { encoding: 'utf8', timeout: 30000 });
  if (r.status !== 0) throw new Error('unzip ' + archive + ': ' + (r.stderr || r.error));
  return dir;
}

// The templates shipped for each language: [{lang, name}], in folder order.
function templates() {
  const base = path.join(DATA, 'templates_project');
  const out = [];
  for (const lang of fs.readdirSync(base).sort()) {
    const dir = path.join(base, lang);
    if (!fs.statSync(dir).isDirectory()) continue;
    for (const name of fs.readdirSync(dir).sort()) {
      if (fs.existsSync(path.join(dir, name, 'data.vlmproject'))) out.push({ lang, name });
    }
  }
  return out;
}

module.exports = { CLI, DATA, ROOT, missing, run, scratch, newCourse, exportCourse, unzip, templates };

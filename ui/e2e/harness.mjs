// Shared set-up of the end-to-end scripts: a devhost on a fresh data folder,
// Debian's Chromium driven by playwright-core, and axe-core's checks.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';

import { chromium } from 'playwright-core';

const uiRoot = path.resolve(import.meta.dirname, '..');
// A generous deadline for the devhost's start line; a failure guard, not a measurement.
const kDevhostStartDeadlineMs = 30_000;
const kStartLine = /^http:\/\/127\.0\.0\.1:\d+\/\?key=[0-9a-f]+$/;

export class E2eFailure extends Error {}

let axeSource = null;

// axe-core's findings on the page as it stands, one line each. `context`
// narrows the run to the elements a selector names; `floating` leaves out
// the landmark rule, for popups that stand outside the landmarks as the
// rich-text editor's toolbars do. The script is evaluated in the page
// rather than added as a script element, which the app's content-security
// policy would refuse.
export async function accessibilityProblems(page, { context = null, floating = false } = {}) {
  axeSource ??= readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const options = floating ? { rules: { region: { enabled: false } } } : {};
  const violations = await page.evaluate(
    async ({ context, options }) => (await window.axe.run(context ?? document, options)).violations,
    { context, options },
  );
  const where = (nodes) => nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`).join('; ');
  return violations.map((v) => `${v.id} (${v.impact}): ${v.help} at ${where(v.nodes)}`);
}

// Fails with axe-core's findings, saying where the page stood.
export async function checkAccessible(page, where, options = {}) {
  const problems = await accessibilityProblems(page, options);
  check(problems.length === 0, `axe found problems ${where}:\n  ${problems.join('\n  ')}`);
}

export function check(condition, message) {
  if (!condition) throw new E2eFailure(message);
}

export function artifactsDir() {
  return process.env.WRENFIELD_ARTIFACTS ?? path.resolve(uiRoot, '../build/artifacts');
}

// Saves a screenshot of the page as <name>.png in the artifacts folder.
export async function saveScreenshot(page, name) {
  const file = path.join(artifactsDir(), `${name}.png`);
  mkdirSync(path.dirname(file), { recursive: true });
  await page.screenshot({ path: file });
}

// Starts wrenfield-devhost and resolves with {url, origin, stop} once it has
// printed its address line. Without `dataDir` it runs on a fresh folder,
// which stop() removes; a folder given (a seeded database) is the caller's.
export async function startDevhost({ dataDir = null } = {}) {
  const binary = process.env.WRENFIELD_DEVHOST ?? path.resolve(uiRoot, '../build/native/wrenfield-devhost');
  try {
    accessSync(binary, constants.X_OK);
  } catch {
    throw new E2eFailure(`no devhost at ${binary} (set WRENFIELD_DEVHOST or build build/native/wrenfield-devhost)`);
  }
  const folder = dataDir ?? mkdtempSync(path.join(tmpdir(), 'wrenfield-e2e-'));
  const child = spawn(binary, ['--port', '0', '--data-dir', folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const stop = () => {
    if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
    if (dataDir === null) rmSync(folder, { recursive: true, force: true });
  };
  process.once('exit', stop);
  try {
    const url = await firstLine(child);
    check(kStartLine.test(url), `the devhost printed "${url}" instead of its address line`);
    return { url, origin: new URL(url).origin, stop };
  } catch (error) {
    stop();
    throw error;
  }
}

function firstLine(child) {
  return new Promise((resolve, reject) => {
    const lines = createInterface({ input: child.stdout });
    const deadline = setTimeout(
      () => reject(new E2eFailure(`the devhost printed no address within ${kDevhostStartDeadlineMs} ms`)),
      kDevhostStartDeadlineMs,
    );
    // The interface goes on reading later lines, so the devhost never blocks on a full pipe.
    lines.once('line', (line) => {
      clearTimeout(deadline);
      resolve(line.trim());
    });
    child.once('exit', (code, signal) => {
      clearTimeout(deadline);
      reject(new E2eFailure(`the devhost ended before printing its address (code ${code}, signal ${signal})`));
    });
    child.once('error', (error) => {
      clearTimeout(deadline);
      reject(new E2eFailure(`the devhost could not start: ${error.message}`));
    });
  });
}

function findOnPath(name) {
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // Not in this folder.
    }
  }
  throw new E2eFailure(`${name} is not on PATH`);
}

export function launchChromium() {
  return chromium.launch({
    executablePath: findOnPath('chromium'),
    args: [
      '--headless',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// Opens the page and waits for the UI's start-up outcome line ("ready" or
// "engine failed"); resolves with the page, its console lines and its
// uncaught errors (both arrays keep growing).
export async function openApp(browser, url) {
  const page = await browser.newPage();
  const consoleLines = [];
  const pageErrors = [];
  page.on('console', (message) => consoleLines.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => pageErrors.push(error.message));
  const started = page.waitForEvent('console', {
    predicate: (m) => /^wrenfield: (ready|engine failed)/.test(m.text()),
  });
  await page.goto(url);
  try {
    await started;
  } catch {
    throw new E2eFailure(`the page never reported its start-up:\n  ${problemsOf({ consoleLines, pageErrors }).join('\n  ')}`);
  }
  return { page, consoleLines, pageErrors };
}

// The first console line of a page opened by openApp that matches `pattern`,
// logged already or still to come.
export async function consoleLine({ page, consoleLines }, pattern) {
  const logged = consoleLines.find((line) => pattern.test(line.text));
  if (logged) return logged.text;
  const message = await page.waitForEvent('console', { predicate: (m) => pattern.test(m.text()) });
  return message.text();
}

// Uncaught errors, console errors and policy reports of a page opened by openApp.
export function problemsOf({ consoleLines, pageErrors }) {
  return [
    ...pageErrors.map((message) => `page error: ${message}`),
    ...consoleLines
      .filter((line) => line.type === 'error' || /Content Security Policy/i.test(line.text))
      .map((line) => `console ${line.type}: ${line.text}`),
  ];
}

// Runs `body` with a devhost and a browser, reporting a failure clearly and
// setting the exit code; both are stopped however the body ends.
export async function runWithDevhost(name, body) {
  let devhost;
  let browser;
  try {
    devhost = await startDevhost();
    browser = await launchChromium();
    await body({ devhost, browser });
  } catch (error) {
    const detail = error instanceof E2eFailure ? error.message : (error?.stack ?? String(error));
    console.error(`${name}: FAILED: ${detail}`);
    process.exitCode = 1;
  } finally {
    await browser?.close();
    devhost?.stop();
  }
}

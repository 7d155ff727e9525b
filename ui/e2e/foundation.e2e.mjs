// End to end through the devhost in Chromium: the built page loads under the
// app's content-security policy, engine.wasm runs, the SQL bridge answers,
// refusals reach the page as Errors with the host's text, and the page cannot
// reach a foreign origin.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/foundation.e2e.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { artifactsDir, check, consoleLine, openApp, problemsOf, runWithDevhost } from './harness.mjs';

const kEngineVersion = '0.1.1';
// Another origin on loopback: nothing leaves the machine even if the policy failed.
const kForeignUrl = 'http://127.0.0.1:1/foreign';
// A failure guard for the violation report, not a measurement.
const kViolationDeadlineMs = 10_000;

// The outcome of a bridge call made inside the page, as plain data.
function invokeInPage(page, command, args) {
  return page.evaluate(
    ([c, a]) =>
      window.__wrenfield.invoke(c, a).then(
        (result) => ({ resolved: true, result }),
        (error) => ({ resolved: false, isError: error instanceof Error, message: String(error?.message) }),
      ),
    [command, args],
  );
}

function expectRefusal(outcome, what) {
  check(!outcome.resolved, `${what}: the call succeeded with ${JSON.stringify(outcome.result)}`);
  check(outcome.isError, `${what}: the rejection is not an Error`);
  return outcome.message;
}

await runWithDevhost('foundation.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, devhost.url);
  const { page, consoleLines } = app;
  const checkNoProblems = (when) => {
    const problems = problemsOf(app);
    check(problems.length === 0, `the page reported problems ${when}:\n  ${problems.join('\n  ')}`);
  };
  checkNoProblems('while starting');

  await page.getByRole('heading', { name: 'Wrenfield' }).waitFor();
  await page.getByText(`Engine ${kEngineVersion}`, { exact: true }).waitFor();
  await page.getByText(/^Database round trip ok \(SQLite \d+\.\d+\.\d+\)$/).waitFor();
  const readyLines = consoleLines.filter((line) => line.text.startsWith('wrenfield: ready '));
  check(
    readyLines.length === 1 && readyLines[0].text === `wrenfield: ready engine=${kEngineVersion} db=ok`,
    `start-up lines: ${JSON.stringify(readyLines)}`,
  );
  await consoleLine(app, /^wrenfield: first-frame \d{13}$/);
  check(!page.url().includes('key='), `the devhost key stayed in the address: ${page.url()}`);
  check(
    (await page.evaluate(() => document.documentElement.dataset.platform)) === 'other',
    'the platform mark is missing',
  );

  const unknown = expectRefusal(await invokeInPage(page, 'no_such_command', {}), 'an unknown command');
  check(unknown.includes('no_such_command'), `the refusal does not name the command: "${unknown}"`);

  const missing = expectRefusal(await invokeInPage(page, 'db_run', { sql: 'SELECT 1' }), 'db_run without params');
  check(missing.includes('params') && missing.includes('db_run'), `unexpected argument error: "${missing}"`);

  const rows = expectRefusal(await invokeInPage(page, 'db_run', { sql: 'SELECT 1', params: [] }), 'db_run of a SELECT');
  check(rows === 'Execute returned results - did you mean to call query?', `unexpected db_run error: "${rows}"`);

  checkNoProblems('during the bridge calls');

  const foreign = await page.evaluate(
    async ([url, deadlineMs]) => {
      const violation = new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective), { once: true });
        setTimeout(() => resolve('no violation reported'), deadlineMs);
      });
      const fetched = await fetch(url).then(
        () => 'fetched',
        () => 'blocked',
      );
      return { fetched, directive: await violation };
    },
    [kForeignUrl, kViolationDeadlineMs],
  );
  check(
    foreign.fetched === 'blocked' && foreign.directive === 'connect-src',
    `a foreign fetch was not refused by connect-src: ${JSON.stringify(foreign)}`,
  );

  const screenshot = path.join(artifactsDir(), 'devhost-first-screen.png');
  mkdirSync(path.dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot });
  console.log(`foundation.e2e: ok (screenshot ${screenshot})`);
});

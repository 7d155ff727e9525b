// End to end through the devhost in Chromium: tasks typed into the Inbox are
// written to the database and are still there after a reload; a line the
// store refuses shows its message in the status toast and keeps the text; a
// task completed from the keyboard leaves the list, focus stays in it, and
// it stays completed after a reload.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/store.e2e.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { artifactsDir, check, openApp, problemsOf, runWithDevhost } from './harness.mjs';

// Opens the Inbox from the sidebar (every start shows Today) and waits for its tasks.
async function openInbox(page) {
  await page.getByRole('complementary', { name: 'Sidebar' }).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();
  await page.getByRole('main').getByRole('heading', { name: 'Inbox', exact: true }).waitFor();
  await page.getByText('Loading…').waitFor({ state: 'detached' });
}

// Reloads the page and waits for its start-up line and the Inbox's list.
async function reload({ page }) {
  const started = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('wrenfield: ready ') });
  await page.reload();
  await started;
  await openInbox(page);
}

const rowTitles = (page) => page.locator('[data-task-row] .task-row__title').allTextContents();

async function addTask(page, line) {
  const field = page.getByRole('textbox', { name: 'Task name' });
  await field.fill(line);
  await field.press('Enter');
}

await runWithDevhost('store.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, devhost.url);
  const { page } = app;
  await page.getByRole('heading', { name: 'Wrenfield' }).waitFor();
  await openInbox(page);
  await page.getByText('All clear here').waitFor();
  const field = page.getByRole('textbox', { name: 'Task name' });

  // Added through the typed line, parsed by the engine, listed with its due chip.
  await addTask(page, 'Pay rent tomorrow 9am p2');
  const rent = page.getByRole('listitem').filter({ hasText: 'Pay rent' });
  await rent.waitFor();
  const chip = rent.locator('.due-chip--tomorrow');
  check((await chip.textContent())?.endsWith(' 09:00'), `the due chip reads "${await chip.textContent()}"`);
  check((await field.inputValue()) === '', 'the line was not cleared after the task was added');
  await addTask(page, 'Water plants');
  await page.getByRole('button', { name: 'Complete Water plants' }).waitFor();

  await reload(app);
  const afterReload = await rowTitles(page);
  check(
    afterReload.length === 2 && afterReload.includes('Pay rent') && afterReload.includes('Water plants'),
    `after a reload the Inbox lists ${JSON.stringify(afterReload)}`,
  );

  // A line that reads as no title at all: the store refuses it, nothing is written.
  await addTask(page, 'p1');
  const toast = page.getByRole('status');
  await toast.getByText('Task title is required', { exact: true }).waitFor();
  check((await field.inputValue()) === 'p1', 'the refused line was not kept');
  check((await rowTitles(page)).length === 2, 'a refused line added a row');
  await toast.getByRole('button', { name: 'Dismiss' }).click();
  await toast.waitFor({ state: 'detached' });

  // Completed from the keyboard: the row goes, focus moves to its neighbour.
  const waterCheck = page.getByRole('button', { name: 'Complete Water plants' });
  await waterCheck.focus();
  await page.keyboard.press('Enter');
  await waterCheck.waitFor({ state: 'detached' });
  const focused = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  check(focused === 'Complete Pay rent', `after completing, focus is on "${focused}"`);

  await reload(app);
  const afterComplete = await rowTitles(page);
  check(
    afterComplete.length === 1 && afterComplete[0] === 'Pay rent',
    `after completing and a reload the Inbox lists ${JSON.stringify(afterComplete)}`,
  );

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);

  const screenshot = path.join(artifactsDir(), 'devhost-inbox.png');
  mkdirSync(path.dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot });
  console.log(`store.e2e: ok (screenshot ${screenshot})`);
});

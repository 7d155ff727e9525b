// End to end through the devhost in Chromium: the task views in the main
// window over a seeded store. Each view is opened from the sidebar, checked
// with axe-core and photographed; a task is added in the Inbox, completed
// from its row and reopened from the Completed group; Today shows its
// groups; Upcoming moves its anchor by the month menu and the week bar; a
// project lists its sections, and a folded section stays folded over a
// reload; a long Inbox keeps only the rows in view in the document.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/views.e2e.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { accessibilityProblems, artifactsDir, check, openApp, problemsOf, runWithDevhost } from './harness.mjs';

// Tasks enough that a list drawn whole would hold far more rows than any
// window shows.
const kLongInbox = 300;

// Seeding through the provider in the page; due dates count days from the
// page's own today.
const inPage = {
  async seed(page) {
    await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);
    await page.evaluate(async () => {
      const store = () => window.__wrenfieldBench.context();
      const dayAfterToday = (days) => {
        const date = new Date(`${store().today}T12:00:00`);
        date.setDate(date.getDate() + days);
        const two = (n) => String(n).padStart(2, '0');
        return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
      };
      const due = (days, time = null) => ({ date: dayAfterToday(days), time, recurrence: null });
      const idOf = (map, name) => [...store().state[map].values()].find((r) => r.name === name).id;
      await store().addProject('Work');
      await store().addProject('Clients', idOf('projects', 'Work'));
      const clients = idOf('projects', 'Clients');
      await store().addSection(clients, 'Design');
      await store().quickAdd('Sketch the logo', clients, due(0, '10:00'), idOf('sections', 'Design'));
      await store().quickAdd('Send the invoice', clients, due(-2), null);
      await store().quickAdd('Water plants', null, due(0), null);
      await store().quickAdd('Book the dentist', null, due(3), null);
    });
  },
  async addMany(page, count) {
    await page.evaluate(async (count) => {
      const store = window.__wrenfieldBench.context();
      for (let n = 1; n <= count; n++) await store.quickAdd(`Filler ${n}`, null, null, null);
    }, count);
  },
};

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const mainArea = (page) => page.getByRole('main');
const sidebarRow = (page, name) => sidebar(page).getByRole('button', { name: new RegExp(`^${name}( \\d+)?$`) });
const list = (page, name) => mainArea(page).getByRole('list', { name });
const rowTitles = (page) => mainArea(page).locator('[data-task-row] .task-row__title').allTextContents();

// Opens a view from the sidebar and waits for its list.
async function open(page, rowName, listName) {
  await sidebarRow(page, rowName).click();
  await mainArea(page).getByRole('heading', { name: rowName, exact: true }).first().waitFor();
  await list(page, listName).waitFor();
}

async function checkAndPhotograph(page, what) {
  const problems = await accessibilityProblems(page);
  check(problems.length === 0, `axe found problems in ${what}:\n  ${problems.join('\n  ')}`);
  const file = path.join(artifactsDir(), `views-${what}.png`);
  mkdirSync(path.dirname(file), { recursive: true });
  await page.screenshot({ path: file });
}

await runWithDevhost('views.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.setViewportSize({ width: 1200, height: 800 });
  await inPage.seed(page);

  // Inbox: add through the line, complete from the row, reopen from Completed.
  await open(page, 'Inbox', 'Inbox tasks');
  const field = mainArea(page).getByRole('textbox', { name: 'Task name' });
  await field.fill('Pay rent');
  await field.press('Enter');
  await mainArea(page).getByRole('button', { name: 'Complete Pay rent' }).waitFor();
  let titles = await rowTitles(page);
  check(
    JSON.stringify(titles) === JSON.stringify(['Water plants', 'Book the dentist', 'Pay rent']),
    `the Inbox lists ${JSON.stringify(titles)}`,
  );
  await mainArea(page).getByRole('button', { name: 'Complete Water plants' }).click();
  await mainArea(page).getByRole('button', { name: 'Completed · 1' }).waitFor();
  const focused = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  check(focused === 'Complete Book the dentist', `after completing, focus is on "${focused}"`);
  const selected = await mainArea(page).locator('[aria-current="true"] .task-row__title').allTextContents();
  check(selected.join() === 'Book the dentist', `after completing, the selected row is ${JSON.stringify(selected)}`);
  await checkAndPhotograph(page, 'inbox');
  await mainArea(page).getByRole('button', { name: 'Mark Water plants as not completed' }).click();
  await mainArea(page).getByRole('button', { name: 'Complete Water plants' }).waitFor();

  // The list's keys, with the focus on no field: j and k move the selection
  // (held to the list), e edits the selected task, x completes it, q goes to
  // the quick-add field, where letters are typed as they are.
  const selectedTitle = async () =>
    (await mainArea(page).locator('[aria-current="true"] .task-row__title').allTextContents()).join();
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('k');
  check((await selectedTitle()) === 'Water plants', `k on the first row selected "${await selectedTitle()}"`);
  await page.keyboard.press('j');
  await page.keyboard.press('j');
  await page.keyboard.press('j');
  check((await selectedTitle()) === 'Pay rent', `j past the last row selected "${await selectedTitle()}"`);
  await page.keyboard.press('k');
  check((await selectedTitle()) === 'Book the dentist', `k selected "${await selectedTitle()}"`);
  await page.keyboard.press('e');
  const editor = page.getByRole('dialog', { name: 'Edit task' });
  await editor.waitFor();
  check((await editor.getByLabel('Title').inputValue()) === 'Book the dentist', 'e opened another task');
  await page.keyboard.press('Escape');
  await editor.waitFor({ state: 'detached' });
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('x');
  await mainArea(page).getByRole('button', { name: 'Mark Book the dentist as not completed' }).waitFor();
  await page.keyboard.press('q');
  check(await field.evaluate((input) => input === document.activeElement), 'q did not go to the quick-add field');
  await page.keyboard.press('q');
  check((await field.inputValue()) === 'q', `q in the field typed "${await field.inputValue()}"`);
  await field.press('Escape');
  await mainArea(page).getByRole('button', { name: 'Mark Book the dentist as not completed' }).click();
  await mainArea(page).getByRole('button', { name: 'Complete Book the dentist' }).waitFor();

  // Today: the overdue, all-day and time-blocked groups, with project tags.
  await open(page, 'Today', "Today's tasks");
  titles = await rowTitles(page);
  check(
    JSON.stringify(titles) === JSON.stringify(['Send the invoice', 'Water plants', 'Sketch the logo']),
    `Today lists ${JSON.stringify(titles)}`,
  );
  const tag = await mainArea(page).locator('.project-tag').first().textContent();
  check(tag === 'Work / Clients#', `the project tag reads "${tag}"`);
  await checkAndPhotograph(page, 'today');

  // Upcoming: four weeks of days; the month menu and the week bar move the anchor.
  await open(page, 'Upcoming', 'Upcoming tasks');
  const previous = mainArea(page).getByRole('button', { name: 'Previous week' });
  check(await previous.isDisabled(), '"Previous week" is enabled in the current week');
  await checkAndPhotograph(page, 'upcoming');
  await mainArea(page).getByRole('button', { name: /^Jump to month/ }).click();
  const months = mainArea(page).getByRole('menu', { name: 'Jump to month' });
  await months.getByRole('menuitemradio').nth(2).click();
  await page.waitForFunction(() => {
    const pressed = document.querySelector('.week-strip__day[aria-pressed="true"]');
    return pressed && !pressed.classList.contains('week-strip__day--today');
  });
  check(!(await previous.isDisabled()), '"Previous week" is disabled two months on');
  await mainArea(page).getByRole('group', { name: 'Week' }).getByRole('button', { name: 'Today' }).click();
  await mainArea(page).locator('.week-strip__day[aria-pressed="true"][aria-current="date"]').waitFor();

  // A project: unsectioned first, then the section; folding it is kept.
  await open(page, 'Clients', 'Project tasks');
  titles = await rowTitles(page);
  check(
    JSON.stringify(titles) === JSON.stringify(['Send the invoice', 'Sketch the logo']),
    `Clients lists ${JSON.stringify(titles)}`,
  );
  check((await mainArea(page).locator('.project-tag').count()) === 0, "rows in the project's own view show a tag");
  await checkAndPhotograph(page, 'project');
  await mainArea(page).getByRole('button', { name: 'Collapse Design' }).click();
  await mainArea(page).getByRole('button', { name: 'Complete Sketch the logo' }).waitFor({ state: 'detached' });
  const started = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('wrenfield: ready ') });
  await page.reload();
  await started;
  await open(page, 'Clients', 'Project tasks');
  await mainArea(page).getByRole('button', { name: 'Expand Design' }).waitFor();

  // A long Inbox: only the rows near the view are in the document.
  await inPage.addMany(page, kLongInbox);
  await open(page, 'Inbox', 'Inbox tasks');
  await mainArea(page).getByRole('button', { name: 'Complete Filler 1', exact: true }).waitFor();
  const drawn = await mainArea(page).locator('[data-task-row]').count();
  check(drawn > 0 && drawn < 80, `the long Inbox has ${drawn} rows in the document`);
  await list(page, 'Inbox tasks').evaluate((element) => {
    let scroller = element.parentElement;
    while (scroller && !/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement;
    (scroller ?? document.scrollingElement).scrollTo(0, 1e9);
  });
  await mainArea(page).getByRole('button', { name: `Complete Filler ${kLongInbox}`, exact: true }).waitFor();

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log(`views.e2e: ok (screenshots in ${artifactsDir()})`);
});

// End to end through the devhost in Chromium: the main window's sidebar,
// navigation and resizable sidebar over a seeded store. Each fixed view, a
// project and a page are opened from the sidebar and checked with axe-core;
// back and forward step through the history (buttons and keys) and skip a
// deleted project; folding and the sidebar width outlast a reload. A
// screenshot of each view is saved.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/shell.e2e.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { accessibilityProblems, artifactsDir, check, openApp, problemsOf, runWithDevhost } from './harness.mjs';

// The seeded store: Home (a favourite), Work > Errands, Old (archived), a
// page without a project, tasks in the Inbox, today, tomorrow and in Work.
async function seed(page) {
  await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);
  await page.evaluate(async () => {
    const store = () => window.__wrenfieldBench.context();
    const idOf = (name) => [...store().state.projects.values()].find((p) => p.name === name).id;
    const today = store().today;
    const tomorrow = new Date(`${today}T12:00:00`);
    tomorrow.setDate(tomorrow.getDate() + 1);
    const dayAfter = tomorrow.toISOString().slice(0, 10);
    for (const name of ['Home', 'Work', 'Old']) await store().addProject(name);
    await store().addProject('Errands', idOf('Work'));
    await store().setProjectFavorite(idOf('Home'), true);
    await store().setProjectArchived(idOf('Old'), true);
    await store().addPage(null, 'Reading list');
    await store().quickAdd('Water plants', null, null, null);
    await store().quickAdd('Pay rent', null, { date: today, time: null, recurrence: null }, null);
    await store().quickAdd('Call the bank', null, { date: dayAfter, time: null, recurrence: null }, null);
    await store().quickAdd('Ship the report', idOf('Work'), null, null);
  });
}

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const mainArea = (page) => page.getByRole('main');
const row = (page, name) => sidebar(page).getByRole('button', { name: new RegExp(`^${name}( \\d+)?$`) });

async function expectShown(page, title) {
  await mainArea(page).getByRole('heading', { name: title, exact: true }).first().waitFor();
}

async function expectCurrent(page, name) {
  const current = await sidebar(page)
    .locator('[aria-current="page"] :is(.sidebar-row__label, .page-row__label)')
    .allTextContents();
  check(current.length === 1 && current[0] === name, `the current sidebar row is ${JSON.stringify(current)}`);
}

async function visit(page, rowName, title, shot) {
  await row(page, rowName).click();
  await expectShown(page, title);
  await expectCurrent(page, rowName);
  await page.getByText('Loading…').waitFor({ state: 'detached' });
  const problems = await accessibilityProblems(page);
  check(problems.length === 0, `axe found problems in ${title}:\n  ${problems.join('\n  ')}`);
  const file = path.join(artifactsDir(), `shell-${shot}.png`);
  mkdirSync(path.dirname(file), { recursive: true });
  await page.screenshot({ path: file });
}

const sidebarWidth = (page) => page.evaluate(() => Math.round(document.querySelector('.sidebar').getBoundingClientRect().width));
const publishedWidth = (page) =>
  page.evaluate(() => document.documentElement.style.getPropertyValue('--sidebar-width'));

async function reload({ page }) {
  const started = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('wrenfield: ready ') });
  await page.reload();
  await started;
  await page.waitForFunction(() => document.querySelector('.sidebar') !== null);
}

await runWithDevhost('shell.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.setViewportSize({ width: 1200, height: 800 });
  await sidebar(page).getByRole('heading', { name: 'Wrenfield' }).waitFor();
  await expectShown(page, 'Today');
  const back = page.getByRole('button', { name: 'Back', exact: true });
  const forward = page.getByRole('button', { name: 'Forward', exact: true });
  check((await back.getAttribute('aria-disabled')) === 'true', 'Back is available on the first view');
  await seed(page);

  // The counts of the fixed views and the project tree.
  await row(page, 'Work').waitFor();
  const counts = Object.fromEntries(
    await Promise.all(
      ['Inbox', 'Today', 'Upcoming', 'Home', 'Work'].map(async (name) => [
        name,
        (await row(page, name).first().locator('.sidebar-row__count').allTextContents()).join(),
      ]),
    ),
  );
  check(
    JSON.stringify(counts) === JSON.stringify({ Inbox: '3', Today: '1', Upcoming: '1', Home: '', Work: '1' }),
    `the sidebar rows read ${JSON.stringify(counts)}`,
  );
  const favorites = sidebar(page).getByRole('region', { name: 'Favorites' });
  await favorites.getByRole('button', { name: 'Home', exact: true }).waitFor();

  await visit(page, 'Inbox', 'Inbox', 'inbox');
  await visit(page, 'Upcoming', 'Upcoming', 'upcoming');
  await visit(page, 'Today', 'Today', 'today');
  await visit(page, 'Work', 'Work', 'project');
  const parents = mainArea(page).getByRole('navigation', { name: 'Parent projects' });
  check((await parents.textContent()) === 'My Projects/', `the breadcrumb of Work reads "${await parents.textContent()}"`);
  await visit(page, 'Errands', 'Errands', 'sub-project');
  await parents.getByRole('button', { name: 'Work' }).waitFor();
  await visit(page, 'Reading list', 'Reading list', 'page');
  await mainArea(page).getByRole('navigation', { name: 'Page path' }).getByText('Pages').waitFor();

  // The archived group opens and lists Old with its Restore button.
  const archived = sidebar(page).getByRole('button', { name: /^Archived/ });
  await archived.click();
  await sidebar(page).getByRole('button', { name: 'Restore Old' }).waitFor();
  const archivedProblems = await accessibilityProblems(page);
  check(archivedProblems.length === 0, `axe found problems with the Archived group open:\n  ${archivedProblems.join('\n  ')}`);

  // History: Today, Inbox, Upcoming, Today, Work, Errands, Reading list.
  await back.click();
  await expectShown(page, 'Errands');
  await page.keyboard.press('Alt+ArrowLeft');
  await expectShown(page, 'Work');
  await forward.click();
  await expectShown(page, 'Errands');
  await page.keyboard.press('Control+]');
  await expectShown(page, 'Reading list');
  check((await forward.getAttribute('aria-disabled')) === 'true', 'Forward is available at the newest entry');

  // Deleting the project shown falls back to the Inbox; Back then skips it.
  await back.click();
  await expectShown(page, 'Errands');
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context();
    const errands = [...store.state.projects.values()].find((p) => p.name === 'Errands');
    await store.deleteProject(errands.id);
  });
  await expectShown(page, 'Inbox');
  await back.click();
  await expectShown(page, 'Work');

  // Links in a row: a middle click changes nothing, a click on a page link
  // opens the page, one to a page that is gone says so.
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context();
    const reading = [...store.state.pages.values()].find((p) => p.title === 'Reading list');
    await store.quickAdd(`Read wrenfield://page/${reading.id} tonight`, null, null, null);
    await store.quickAdd('Old notes wrenfield://page/0f0e0d0c-0b0a-4908-8706-050403020100', null, null, null);
  });
  await visit(page, 'Inbox', 'Inbox', 'inbox-links');
  const pageLink = mainArea(page).getByRole('link', { name: /^wrenfield:\/\/page\// }).first();
  const before = page.url();
  await pageLink.click({ button: 'middle' });
  await expectShown(page, 'Inbox');
  check(page.url() === before, `a middle click on a page link moved the web view to ${page.url()}`);
  await pageLink.click();
  await expectShown(page, 'Reading list');
  check(page.url() === before, `a click on a page link moved the web view to ${page.url()}`);
  await back.click();
  await expectShown(page, 'Inbox');
  await mainArea(page).getByRole('link', { name: /0f0e0d0c/ }).click();
  await page.getByRole('status').getByText('That page no longer exists').waitFor();
  await expectShown(page, 'Inbox');

  // Work, with a new sub-project, folds; the fold outlasts the reload below.
  await page.evaluate(async () => {
    const store = () => window.__wrenfieldBench.context();
    const work = [...store().state.projects.values()].find((p) => p.name === 'Work');
    await store().addProject('Reports', work.id);
  });
  await row(page, 'Reports').waitFor();
  await sidebar(page).getByRole('button', { name: 'Collapse Work' }).click();
  await row(page, 'Reports').waitFor({ state: 'detached' });

  // The sidebar's width by keyboard, held to the cap, and by dragging.
  const handle = page.getByRole('separator', { name: 'Resize sidebar' });
  await handle.focus();
  await page.keyboard.press('ArrowRight');
  check((await handle.getAttribute('aria-valuenow')) === '266', 'ArrowRight did not widen the sidebar by 16');
  await page.keyboard.press('Shift+ArrowRight');
  check((await sidebarWidth(page)) === 314, `after Shift+ArrowRight the sidebar is ${await sidebarWidth(page)} px`);
  await page.keyboard.press('End');
  check((await handle.getAttribute('aria-valuenow')) === '420', 'End did not take the sidebar to its cap');
  await page.keyboard.press('Home');

  const box = await handle.boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 3, y);
  check((await sidebarWidth(page)) === 220, 'a move under 4 px resized the sidebar');
  await page.mouse.move(x + 60, y, { steps: 4 });
  check(await page.evaluate(() => document.body.classList.contains('sidebar-resizing')), 'no resizing class during the drag');
  await page.keyboard.press('Escape');
  check((await sidebarWidth(page)) === 220, 'Escape did not put back the width from before the drag');
  await page.mouse.up();
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 80, y, { steps: 4 });
  await page.mouse.up();
  check((await sidebarWidth(page)) === 300, `after a drag of 80 px the sidebar is ${await sidebarWidth(page)} px`);

  // Kept over a reload: the width (published before the window is drawn) and the fold.
  await reload(app);
  check((await publishedWidth(page)) === '300px', `after a reload the published width is "${await publishedWidth(page)}"`);
  check((await sidebarWidth(page)) === 300, `after a reload the sidebar is ${await sidebarWidth(page)} px`);
  await sidebar(page).getByRole('button', { name: 'Expand Work' }).waitFor();
  await expectShown(page, 'Today');

  // A narrow window shrinks the sidebar to its cap without storing that.
  await page.setViewportSize({ width: 600, height: 800 });
  await page.waitForFunction(() => document.querySelector('.sidebar').getBoundingClientRect().width === 270);
  const cap = await page.getByRole('separator', { name: 'Resize sidebar' }).getAttribute('aria-valuemax');
  check(cap === '270', `in a 600 px window the handle reports a maximum of ${cap}`);
  const stored = await page.evaluate(() => localStorage.getItem('wrenfield.sidebar-width'));
  check(stored === '300', `the narrow window stored the width "${stored}"`);

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log(`shell.e2e: ok (screenshots in ${artifactsDir()})`);
});

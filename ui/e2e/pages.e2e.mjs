// End to end through the devhost in Chromium: the sidebar's "Pages" tree
// and its page menu. A page and a sub-page are added and renamed, a root is
// linked into a project and unlinked again, its link is copied to the
// clipboard, a page moves to a project's home, and one is deleted after the
// confirmation; a web link and a page link in task titles show as links,
// and the page link opens its page. Axe checks the tree, the open menu and
// each dialog; screenshots are saved.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/pages.e2e.mjs

import { artifactsDir, check, checkAccessible, openApp, problemsOf, runWithDevhost, saveScreenshot } from './harness.mjs';

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const pagesTree = (page) => sidebar(page).getByRole('list', { name: 'Pages' });
const pageRow = (page, title) => pagesTree(page).getByRole('button', { name: title, exact: true });
const mainArea = (page) => page.getByRole('main');
const toast = (page) => page.getByRole('status');

const screenshot = (page, shot) => saveScreenshot(page, `pages-${shot}`);

// The store's pages by title (the first one of each title).
const pageIdOf = (page, title) =>
  page.evaluate((title) => [...window.__wrenfieldBench.context().state.pages.values()].find((p) => p.title === title)?.id, title);

async function chooseFromMenu(page, title, item) {
  await sidebar(page).getByRole('button', { name: `Actions for ${title}`, exact: true }).click();
  await page.getByRole('menu', { name: `Actions for ${title}` }).getByRole('menuitem', { name: item, exact: true }).click();
}

async function renameNewPage(page, title) {
  const field = pagesTree(page).getByRole('textbox', { name: 'Page title' });
  await chooseFromMenu(page, 'Untitled', 'Rename');
  await field.fill(title);
  await field.press('Enter');
  await pageRow(page, title).waitFor();
}

await runWithDevhost('pages.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: devhost.origin });
  await page.setViewportSize({ width: 1200, height: 800 });
  await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context;
    for (const name of ['Home', 'Work']) await store().addProject(name);
  });

  // "Add page" opens the new page; renamed, it takes a sub-page from its menu.
  await sidebar(page).getByRole('button', { name: 'Add page', exact: true }).click();
  await mainArea(page).getByRole('heading', { name: 'Untitled' }).waitFor();
  await renameNewPage(page, 'Plans');
  await chooseFromMenu(page, 'Plans', 'New sub-page');
  await pageRow(page, 'Untitled').waitFor();
  await renameNewPage(page, 'Week 1');
  const plansId = await pageIdOf(page, 'Plans');
  const week = await page.evaluate((id) => [...window.__wrenfieldBench.context().state.pages.values()].find((p) => p.parentId === id)?.title, plansId);
  check(week === 'Week 1', `the sub-page of Plans is ${JSON.stringify(week)}`);
  await sidebar(page).getByRole('button', { name: 'Collapse Plans' }).click();
  await pageRow(page, 'Week 1').waitFor({ state: 'detached' });
  await sidebar(page).getByRole('button', { name: 'Expand Plans' }).click();
  await checkAccessible(page, 'with the Pages tree');

  // The menu of a root, by keyboard: it opens on the first item and Escape gives focus back.
  await sidebar(page).getByRole('button', { name: 'Actions for Plans', exact: true }).click();
  const menu = page.getByRole('menu', { name: 'Actions for Plans' });
  const items = await menu.getByRole('menuitem').allTextContents();
  check(
    JSON.stringify(items) ===
      JSON.stringify(['New sub-page', 'Rename', 'Change icon', 'Copy link', 'Link to project…', 'Move to project…', 'Delete']),
    `the menu of Plans reads ${JSON.stringify(items)}`,
  );
  await checkAccessible(page, 'with the page menu open', { floating: true });
  await screenshot(page, 'menu');
  const opened = await page.evaluate(() => document.activeElement?.textContent);
  check(opened === 'New sub-page', `the page menu opened with the focus on ${JSON.stringify(opened)}, not its first item`);
  await page.keyboard.press('Escape');
  await menu.waitFor({ state: 'detached' });
  const focused = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  check(focused === 'Actions for Plans', `after Escape the focus is on ${JSON.stringify(focused)}`);

  // Link to project, then unlink in the same dialog.
  const linkDialog = page.getByRole('dialog', { name: 'Link to project' });
  const liveLinks = () =>
    page.evaluate(
      (id) => [...window.__wrenfieldBench.context().state.pageLinks.values()].filter((l) => l.pageId === id && !l.deleted).length,
      plansId,
    );
  await chooseFromMenu(page, 'Plans', 'Link to project…');
  await linkDialog.getByText('Show "Plans" in these projects too. It stays one page: edits show everywhere.').waitFor();
  await linkDialog.getByRole('checkbox', { name: 'Home' }).check();
  await checkAccessible(page, 'in "Link to project"');
  await screenshot(page, 'link-dialog');
  await linkDialog.getByRole('button', { name: 'Save' }).click();
  await linkDialog.waitFor({ state: 'detached' });
  check((await liveLinks()) === 1, `after linking Plans has ${await liveLinks()} live links`);
  await chooseFromMenu(page, 'Plans', 'Link to project…');
  const homeBox = linkDialog.getByRole('checkbox', { name: 'Home' });
  check(await homeBox.isChecked(), 'the dialog does not start with the linked project checked');
  await homeBox.uncheck();
  await linkDialog.getByRole('button', { name: 'Save' }).click();
  await linkDialog.waitFor({ state: 'detached' });
  check((await liveLinks()) === 0, `after unlinking Plans has ${await liveLinks()} live links`);

  // Copy link puts the page link on the clipboard.
  await chooseFromMenu(page, 'Plans', 'Copy link');
  await toast(page).getByText('Link copied').waitFor();
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  check(copied === `wrenfield://page/${plansId}`, `the clipboard holds ${JSON.stringify(copied)}`);

  // Task titles: a web link is a link to its URL (the window hands it to the
  // system's handler, which is not clicked here: it would start a browser),
  // a page link opens its page here.
  await page.evaluate(async (id) => {
    const store = window.__wrenfieldBench.context;
    await store().quickAdd('Read https://example.com/guide today', null, null, null);
    await store().quickAdd(`Review wrenfield://page/${id}.`, null, null, null);
  }, plansId);
  await sidebar(page).getByRole('button', { name: /^Inbox/ }).click();
  const webLink = mainArea(page).getByRole('link', { name: 'https://example.com/guide' });
  check((await webLink.getAttribute('href')) === 'https://example.com/guide', 'the web link has the wrong target');
  await checkAccessible(page, 'in the Inbox with links in titles');
  await screenshot(page, 'task-links');
  await mainArea(page).getByRole('link', { name: `wrenfield://page/${plansId}` }).click();
  await mainArea(page).getByRole('heading', { name: 'Plans' }).waitFor();

  // Move to project: Plans and its sub-page leave the Pages tree for Work.
  await chooseFromMenu(page, 'Plans', 'Move to project…');
  const homeDialog = page.getByRole('dialog', { name: 'Move to project' });
  await homeDialog.getByText('Its 1 sub-page moves with it.').waitFor();
  await homeDialog.getByRole('combobox', { name: 'Home for "Plans"' }).selectOption({ label: 'Work' });
  await checkAccessible(page, 'in "Move to project"');
  await homeDialog.getByRole('button', { name: 'Move' }).click();
  await pageRow(page, 'Plans').waitFor({ state: 'detached' });
  const homes = await page.evaluate(() =>
    [...window.__wrenfieldBench.context().state.pages.values()].map((p) => p.projectId !== null).join(),
  );
  check(homes === 'true,true', `after the move the pages' homes are set: ${homes}`);

  // Delete asks first, with the engine's message.
  await sidebar(page).getByRole('button', { name: 'Add page', exact: true }).click();
  await renameNewPage(page, 'Scratch');
  await chooseFromMenu(page, 'Scratch', 'Delete');
  const confirm = page.getByRole('alertdialog');
  await confirm.getByText('Delete page "Scratch"?', { exact: true }).waitFor();
  await checkAccessible(page, 'in the delete confirmation');
  await confirm.getByRole('button', { name: 'Delete page' }).click();
  await pageRow(page, 'Scratch').waitFor({ state: 'detached' });
  check((await pagesTree(page).count()) === 0, 'the Pages tree still shows rows with no pages left');
  await screenshot(page, 'after-delete');

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log(`pages.e2e: ok (screenshots in ${artifactsDir()})`);
});

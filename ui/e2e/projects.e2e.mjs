// End to end through the devhost in Chromium: projects and sections. A
// project is added from the sidebar, nested through its actions menu,
// renamed, favourited, archived and restored, reordered by dragging (and
// refused a drop into its own sub-project), and deleted after its
// confirmation; a menu whose project is deleted meanwhile closes. In a
// project, a section is added, renamed and deleted. Axe checks the dialogs,
// the menus and the views; screenshots are saved.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/projects.e2e.mjs

import { artifactsDir, check, checkAccessible, openApp, problemsOf, runWithDevhost, saveScreenshot } from './harness.mjs';

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const mainArea = (page) => page.getByRole('main');
const row = (page, name) => sidebar(page).getByRole('button', { name: new RegExp(`^${name}( \\d+)?$`) });
// The row in the project tree (a favourite has a second one).
const treeRow = (page, name) =>
  sidebar(page).locator('[data-drop-project]').getByRole('button', { name: new RegExp(`^${name}( \\d+)?$`) });
const dialog = (page, name) => page.getByRole('dialog', { name });
const menu = (page, name) => page.getByRole('menu', { name: `${name} actions` });

const screenshot = (page, shot) => saveScreenshot(page, `projects-${shot}`);

// The project tree's names, top to bottom, with their depth.
const treeNames = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('[data-drop-project]')].map(
      (row) => `${'-'.repeat(Number(row.style.getPropertyValue('--row-depth')))}${row.querySelector('.sidebar-row__label').textContent}`,
    ),
  );

async function expectTree(page, expected, when) {
  await page
    .waitForFunction((names) => {
      const shown = [...document.querySelectorAll('[data-drop-project]')].map(
        (row) => `${'-'.repeat(Number(row.style.getPropertyValue('--row-depth')))}${row.querySelector('.sidebar-row__label').textContent}`,
      );
      return JSON.stringify(shown) === JSON.stringify(names);
    }, expected, { timeout: 5000 })
    .catch(() => {});
  const names = await treeNames(page);
  check(JSON.stringify(names) === JSON.stringify(expected), `${when}: the tree reads ${JSON.stringify(names)}`);
}

async function openMenu(page, name) {
  await sidebar(page).getByRole('button', { name: `Actions for ${name}` }).first().click();
  await menu(page, name).waitFor();
}

async function choose(page, name, item) {
  await openMenu(page, name);
  await menu(page, name).getByRole('menuitem', { name: item, exact: true }).click();
}

async function addProjectInDialog(page, name) {
  const add = dialog(page, 'Add project');
  await add.waitFor();
  await add.getByLabel('Name').fill(name);
  await add.getByRole('button', { name: 'Add', exact: true }).click();
  await add.waitFor({ state: 'detached' });
}

// Drags the row of `from` by the mouse to the fraction `at` of the height of
// the row of `to` (or onto the given locator) and reports the drop mark
// shown there just before the release.
async function dragRow(page, from, to, at) {
  const source = await treeRow(page, from).boundingBox();
  const target = await (typeof to === 'string' ? treeRow(page, to) : to).boundingBox();
  await page.mouse.move(source.x + 20, source.y + source.height / 2);
  await page.mouse.down();
  await page.mouse.move(source.x + 22, source.y + source.height / 2 + 2);
  check(!(await page.evaluate(() => document.body.classList.contains('project-dragging'))), 'a drag started under 4 px');
  await page.mouse.move(target.x + 30, target.y + target.height * at, { steps: 6 });
  const mark = await page.evaluate(() => document.querySelector('[data-drop]')?.getAttribute('data-drop') ?? null);
  await page.mouse.up();
  return mark;
}

await runWithDevhost('projects.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.setViewportSize({ width: 1200, height: 800 });
  await sidebar(page).getByRole('heading', { name: 'Wrenfield' }).waitFor();
  await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);

  // Added from the sidebar: Home and Work; a blank name cannot be added.
  const addButton = sidebar(page).getByRole('button', { name: 'Add project' });
  await addButton.click();
  const add = dialog(page, 'Add project');
  await add.waitFor();
  check(await add.getByLabel('Name').evaluate((field) => field === document.activeElement), 'the name field has no focus');
  check(await add.getByRole('button', { name: 'Add', exact: true }).isDisabled(), 'Add is enabled with a blank name');
  await add.getByLabel('Name').fill('Home');
  check((await add.getByText('4/120').count()) === 1, 'the name counter does not read 4/120');
  await add.getByRole('combobox', { name: 'Color' }).click();
  await add.getByRole('option', { name: 'Charcoal' }).waitFor();
  await checkAccessible(page, 'in the project dialog with its colour list open');
  await screenshot(page, 'add-dialog');
  await add.getByRole('option', { name: 'Berry Red' }).click();
  await add.getByRole('button', { name: 'Add', exact: true }).click();
  await add.waitFor({ state: 'detached' });
  check(await addButton.evaluate((button) => button === document.activeElement), 'focus did not return to "Add project"');
  await addButton.click();
  await addProjectInDialog(page, 'Work');
  await expectTree(page, ['Home', 'Work'], 'after adding two projects');
  const homeColour = await page.evaluate(
    () => [...window.__wrenfieldBench.context().state.projects.values()].find((p) => p.name === 'Home').color,
  );
  check(homeColour === 'berry_red', `Home has the colour ${homeColour}`);

  // Nested: a sub-project of Work, and a project below Home.
  await choose(page, 'Work', 'Add sub-project');
  await addProjectInDialog(page, 'Errands');
  await choose(page, 'Home', 'Add project below');
  await addProjectInDialog(page, 'Garden');
  await expectTree(page, ['Home', 'Garden', 'Work', '-Errands'], 'after nesting and placing');

  // The menu by keyboard: focus on the first item, arrows cycle, Escape returns focus.
  const workActions = sidebar(page).getByRole('button', { name: 'Actions for Work' });
  await workActions.focus();
  await page.keyboard.press('Enter');
  await menu(page, 'Work').waitFor();
  await checkAccessible(page, 'with a project menu open');
  await screenshot(page, 'menu');
  await page.keyboard.press('ArrowUp');
  const last = await page.evaluate(() => document.activeElement.textContent);
  check(last === 'Delete', `ArrowUp from the first item went to "${last}"`);
  await page.keyboard.press('Escape');
  await menu(page, 'Work').waitFor({ state: 'detached' });
  check(await workActions.evaluate((button) => button === document.activeElement), 'Escape did not return focus to "…"');

  // Renamed in the edit dialog, whose name starts selected.
  await choose(page, 'Garden', 'Edit');
  const edit = dialog(page, 'Edit project');
  await edit.waitFor();
  const selected = await page.evaluate(() => window.getSelection().toString() || document.activeElement.value.slice(
    document.activeElement.selectionStart, document.activeElement.selectionEnd));
  check(selected === 'Garden', `the edit dialog selected "${selected}"`);
  await page.keyboard.type('Yard');
  await edit.getByLabel('Description').fill('Seeds and soil');
  await edit.getByRole('button', { name: 'Save' }).click();
  await edit.waitFor({ state: 'detached' });
  await expectTree(page, ['Home', 'Yard', 'Work', '-Errands'], 'after renaming Garden');

  // The project's description stands under its title and edits the project.
  await treeRow(page, 'Yard').click();
  await mainArea(page).getByRole('button', { name: 'Seeds and soil' }).click();
  await dialog(page, 'Edit project').waitFor();
  await page.keyboard.press('Escape');
  await dialog(page, 'Edit project').waitFor({ state: 'detached' });

  // Favourited, then archived with its sub-project and restored.
  await choose(page, 'Yard', 'Add to favorites');
  await sidebar(page).getByRole('region', { name: 'Favorites' }).getByRole('button', { name: 'Yard', exact: true }).waitFor();
  await choose(page, 'Work', 'Archive');
  await expectTree(page, ['Home', 'Yard'], 'after archiving Work');
  await sidebar(page).getByRole('button', { name: /^Archived/ }).click();
  await sidebar(page).getByRole('button', { name: 'Restore Work' }).waitFor();
  await checkAccessible(page, 'with the Archived group open');
  await sidebar(page).getByRole('button', { name: 'Restore Work' }).click();
  await expectTree(page, ['Home', 'Yard', 'Work', '-Errands'], 'after restoring Work');

  // Dragged: Work before Home; the release opens nothing. Work into its own
  // sub-project is refused and changes nothing; Errands to the top level.
  await row(page, 'Inbox').click();
  const before = await dragRow(page, 'Work', 'Home', 0.1);
  check(before === 'before', `dragging Work over the top of Home shows "${before}"`);
  await expectTree(page, ['Work', '-Errands', 'Home', 'Yard'], 'after dragging Work before Home');
  await mainArea(page).getByRole('heading', { name: 'Inbox', exact: true }).waitFor();
  const into = await dragRow(page, 'Work', 'Errands', 0.5);
  check(into === 'invalid', `dragging Work into Errands shows "${into}"`);
  await expectTree(page, ['Work', '-Errands', 'Home', 'Yard'], 'after the refused drop');
  const headerTop = sidebar(page).getByRole('heading', { name: 'Projects' });
  const top = await dragRow(page, 'Errands', headerTop, 0.5);
  check(top === 'top', `dragging Errands onto "Projects" shows "${top}"`);
  await expectTree(page, ['Work', 'Home', 'Yard', 'Errands'], 'after dragging Errands to the top level');
  // Escape ends a drag without change.
  const source = await treeRow(page, 'Yard').boundingBox();
  await page.mouse.move(source.x + 20, source.y + 10);
  await page.mouse.down();
  await page.mouse.move(source.x + 20, source.y - 40, { steps: 4 });
  await page.keyboard.press('Escape');
  await page.mouse.up();
  check(!(await page.evaluate(() => document.body.classList.contains('project-dragging'))), 'Escape left the drag on');
  await expectTree(page, ['Work', 'Home', 'Yard', 'Errands'], 'after a drag ended by Escape');

  // Sections in Work: added, renamed, deleted after the question.
  await treeRow(page, 'Work').click();
  await mainArea(page).getByRole('heading', { name: 'Work', exact: true }).waitFor();
  await mainArea(page).getByRole('button', { name: 'Add section' }).click();
  await mainArea(page).getByLabel('New section name').fill('Next');
  await page.keyboard.press('Enter');
  await mainArea(page).getByRole('heading', { name: 'Next' }).waitFor();
  await mainArea(page).getByRole('button', { name: 'Section actions for Next' }).click();
  await menu(page, 'Next').waitFor();
  await checkAccessible(page, 'with a section menu open');
  await menu(page, 'Next').getByRole('menuitem', { name: 'Rename' }).click();
  const rename = mainArea(page).getByLabel('Section name', { exact: true });
  await rename.fill('Later');
  await page.keyboard.press('Enter');
  await mainArea(page).getByRole('heading', { name: 'Later' }).waitFor();
  await screenshot(page, 'sections');
  await mainArea(page).getByRole('button', { name: 'Section actions for Later' }).click();
  await menu(page, 'Later').getByRole('menuitem', { name: 'Delete section' }).click();
  const deleteSection = page.getByRole('alertdialog', { name: 'Delete section' });
  await deleteSection.getByText('Delete section "Later"? Its tasks stay in the project.').waitFor();
  await checkAccessible(page, 'with the delete-section question open');
  await deleteSection.getByRole('button', { name: 'Delete section' }).click();
  await mainArea(page).getByRole('heading', { name: 'Later' }).waitFor({ state: 'detached' });

  // Deleted after the question, which counts the sub-projects.
  await row(page, 'Errands').click();
  await choose(page, 'Home', 'Add sub-project');
  await addProjectInDialog(page, 'Porch');
  await choose(page, 'Home', 'Delete');
  const deleteProject = page.getByRole('alertdialog', { name: 'Delete project' });
  await deleteProject
    .getByText('Delete project "Home" and its 1 sub-project? Their tasks will disappear too.', { exact: true })
    .waitFor();
  check(
    await deleteProject.getByRole('button', { name: 'Cancel' }).evaluate((b) => b === document.activeElement),
    'Cancel has no focus in the delete question',
  );
  await screenshot(page, 'delete-question');
  await deleteProject.getByRole('button', { name: 'Delete project' }).click();
  await expectTree(page, ['Work', 'Yard', 'Errands'], 'after deleting Home');

  // A menu whose project is deleted elsewhere closes by itself.
  await openMenu(page, 'Yard');
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context();
    await store.deleteProject([...store.state.projects.values()].find((p) => p.name === 'Yard').id);
  });
  await menu(page, 'Yard').waitFor({ state: 'detached' });
  await screenshot(page, 'sidebar');

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log(`projects.e2e: ok (screenshots in ${artifactsDir()})`);
});

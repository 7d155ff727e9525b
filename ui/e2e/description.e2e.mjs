// End to end through the devhost in Chromium: task descriptions. A
// description typed in the quick-add composer is added with its task; one
// typed in the task editor with bold, a list, code and a page link from
// "Insert page link" survives a reload; a paragraph typed as "# not a
// heading" comes back as a paragraph; a pasted description over 5000
// characters shows the count marked over with its error and cannot be
// saved. Hostile descriptions stored straight through the store run no
// script in rows or in the editor, and their script and data links are not
// kept as links. Axe checks the task editor and the "Insert page link"
// dialog; screenshots are saved.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/description.e2e.mjs

import { check, checkAccessible, openApp, problemsOf, runWithDevhost, saveScreenshot } from './harness.mjs';

const accessible = (page, where) => checkAccessible(page, where, { floating: true });

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const mainArea = (page) => page.getByRole('main');
const taskRow = (page, title) => mainArea(page).locator('[data-task-row]', { hasText: title });
const editDialog = (page) => page.getByRole('dialog', { name: 'Edit task' });
const insertDialog = (page) => page.getByRole('dialog', { name: 'Insert page link' });
const descriptionGroup = (scope) => scope.getByRole('group', { name: 'Description' });
const editorArea = (scope) => descriptionGroup(scope).locator('.bn-editor');

const screenshot = (page, shot) => saveScreenshot(page, `description-${shot}`);

const storedTask = (page, title) =>
  page.evaluate((title) => [...window.__wrenfieldBench.context().state.tasks.values()].find((t) => t.title === title), title);

// The task's stored description once `until` holds for it (or as it is
// when it never does; the caller's check then says what it was).
async function descriptionOf(page, title, until) {
  for (let attempt = 0; attempt < 50; attempt++) {
    const task = await storedTask(page, title);
    if (task !== undefined && until(task.description)) return task.description;
    await page.waitForTimeout(100);
  }
  return (await storedTask(page, title))?.description;
}

// Opens the task editor by a double click on the row and waits for the editor.
async function openEditor(page, title) {
  await taskRow(page, title).getByText(title, { exact: true }).dblclick();
  await editDialog(page).waitFor();
  await editorArea(editDialog(page)).waitFor();
  return editDialog(page);
}

async function closeEditor(page) {
  await editDialog(page).getByRole('button', { name: 'Cancel' }).click();
  await editDialog(page).waitFor({ state: 'detached' });
}

async function saveEditor(page) {
  await editDialog(page).getByRole('button', { name: 'Save' }).click();
  await editDialog(page).waitFor({ state: 'detached' });
}

async function ready(page) {
  await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);
}

// Snippets that would run script if anything put them into the page as HTML
// or followed their links; each sets its own flag.
const kHostile = [
  { title: 'Hostile script', description: 'before <script>window.__pwned1 = true</script> after' },
  { title: 'Hostile js link', description: 'see [click me](javascript:window.__pwned2=true) now' },
  { title: 'Hostile onerror', description: '<img src="x" onerror="window.__pwned3=true"> and ![pic](x" onerror="window.__pwned3=true)' },
  { title: 'Hostile data link', description: '[data](data:text/html,<script>parent.__pwned4=true</script>) and <a href="data:text/html,x">raw</a>' },
  { title: 'Hostile html link', description: '<a href="javascript:window.__pwned5=true">html link</a> <svg onload="window.__pwned6=true"></svg>' },
];

const pwnedFlags = (page) =>
  page.evaluate(() => Object.keys(window).filter((key) => key.startsWith('__pwned') && window[key] !== undefined));

const scriptLinks = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('a[href]')]
      .map((a) => a.getAttribute('href'))
      .filter((href) => /^\s*(javascript|data):/i.test(href)),
  );

await runWithDevhost('description.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: devhost.origin });
  await page.setViewportSize({ width: 1200, height: 860 });
  await ready(page);
  const gardenId = await page.evaluate(() => window.__wrenfieldBench.context().addPage(null, 'Garden plans', { icon: '🌱' }));
  check(typeof gardenId === 'string', 'the page "Garden plans" was not added');
  const budgetId = await page.evaluate(() => window.__wrenfieldBench.context().addPage(null, 'Budget'));

  await sidebar(page).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();

  // The composer: a description typed under the name is added with the task.
  await page.getByRole('textbox', { name: 'Task name' }).fill('Water the beds');
  await page.getByRole('button', { name: 'Add description' }).click();
  const composerEditor = editorArea(page.getByRole('form', { name: 'Add a task' }));
  await composerEditor.waitFor();
  await composerEditor.click();
  await page.keyboard.type('Every other day');
  await page.keyboard.press('Control+Enter');
  const added = await descriptionOf(page, 'Water the beds', (d) => d === 'Every other day');
  check(added === 'Every other day', `the composer added the description ${JSON.stringify(added)}`);

  // The task editor: bold, a list, code and a page link, then a reload.
  await page.evaluate(() => window.__wrenfieldBench.context().quickAdd('Plan the garden', null, null, null));
  let dialog = await openEditor(page, 'Plan the garden');
  await editorArea(dialog).click();
  await page.keyboard.type('Buy ');
  await page.keyboard.press('Control+b');
  await page.keyboard.type('seeds');
  await page.keyboard.press('Control+b');
  await page.keyboard.press('Enter');
  await page.keyboard.type('- tomatoes');
  await page.keyboard.press('Enter');
  await page.keyboard.type('beans');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await page.keyboard.type('Run `make plan` then read');
  const insertButton = dialog.getByRole('button', { name: 'Insert page link' });
  check(await insertButton.isEnabled(), '"Insert page link" is disabled with the editor loaded');
  await insertButton.click();
  await insertDialog(page).waitFor();
  const search = insertDialog(page).getByRole('combobox', { name: 'Search pages' });
  check(await search.evaluate((field) => field === document.activeElement), 'the page search field has no focus');
  await accessible(page, 'in the "Insert page link" dialog');
  await screenshot(page, 'insert-page-link');
  await search.fill('zzz');
  await insertDialog(page).getByText('No pages match.').waitFor();
  await search.fill('GARDEN');
  const active = await insertDialog(page).locator('[role="option"][aria-selected="true"]').textContent();
  check(active?.includes('Garden plans'), `the active row reads ${JSON.stringify(active)}`);
  await page.keyboard.press('Tab');
  check(await search.evaluate((field) => field === document.activeElement), 'Tab left the page search field');
  await page.keyboard.press('Enter');
  await insertDialog(page).waitFor({ state: 'detached' });
  await editorArea(dialog).locator(`a[href="wrenfield://page/${gardenId}"]`).waitFor();
  await accessible(page, 'in the task editor with a description');
  await screenshot(page, 'editor');
  await saveEditor(page);
  const typed = await descriptionOf(page, 'Plan the garden', (d) => d.includes('wrenfield://'));
  const expected = `Buy **seeds**\n\n* tomatoes\n* beans\n\nRun \`make plan\` then read [Garden plans](wrenfield://page/${gardenId})`;
  check(typed === expected, `the typed description was stored as ${JSON.stringify(typed)}`);

  // The row previews it: plain text and a page button that opens the page
  // without opening the task.
  const pageButton = taskRow(page, 'Plan the garden').getByRole('button', { name: /Garden plans/ });
  check((await pageButton.getAttribute('title')) === 'Open page: Garden plans', 'the page button has the wrong title');
  await pageButton.click();
  await mainArea(page).getByRole('heading', { name: 'Garden plans' }).waitFor();
  check((await editDialog(page).count()) === 0, 'the click on the page button opened the task too');
  await sidebar(page).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();

  // A link to a page that was deleted previews as missing.
  await page.evaluate(
    (budgetId) => window.__wrenfieldBench.context().quickAdd('Old budget', null, null, null, {}, `See [Budget](wrenfield://page/${budgetId})`),
    budgetId,
  );
  await page.evaluate((budgetId) => window.__wrenfieldBench.context().deletePage(budgetId), budgetId);
  const missing = taskRow(page, 'Old budget').getByRole('button', { name: 'wrenfield://page/' + budgetId });
  await missing.waitFor();
  check((await missing.getAttribute('title')) === 'That page no longer exists', 'the missing page button has the wrong title');

  await page.reload();
  await ready(page);
  await sidebar(page).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();
  dialog = await openEditor(page, 'Plan the garden');
  const shown = await editorArea(dialog).evaluate((editor) => ({
    bold: editor.querySelector('strong')?.textContent,
    items: [...editor.querySelectorAll('[data-content-type="bulletListItem"]')].map((item) => item.textContent),
    code: editor.querySelector('code')?.textContent,
    link: editor.querySelector('a[href^="wrenfield://page/"]')?.textContent,
  }));
  check(
    JSON.stringify(shown) === JSON.stringify({ bold: 'seeds', items: ['tomatoes', 'beans'], code: 'make plan', link: 'Garden plans' }),
    `after a reload the editor shows ${JSON.stringify(shown)}`,
  );
  await dialog.getByRole('group', { name: 'Links' }).getByRole('button', { name: /Garden plans/ }).waitFor();
  await closeEditor(page);
  check((await storedTask(page, 'Plan the garden')).description === expected, 'opening and closing rewrote the description');

  // The editor's links: a plain click only places the cursor, which shows
  // the link toolbar; its "Open link", like Ctrl+click, opens the page.
  const editorLink = () => editorArea(editDialog(page)).locator('a[href^="wrenfield://page/"]');
  await openEditor(page, 'Plan the garden');
  await editorLink().click();
  const openLinkButton = page.getByRole('button', { name: 'Open link' });
  await openLinkButton.waitFor();
  check((await editDialog(page).count()) === 1, 'a plain click on a link in the editor left the task editor');
  await openLinkButton.click();
  await mainArea(page).getByRole('heading', { name: 'Garden plans' }).waitFor();
  await sidebar(page).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();
  await openEditor(page, 'Plan the garden');
  await editorLink().click({ modifiers: ['Control'] });
  await mainArea(page).getByRole('heading', { name: 'Garden plans' }).waitFor();
  check((await storedTask(page, 'Plan the garden')).description === expected, 'opening a link rewrote the description');
  await sidebar(page).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();

  // The editor follows the window's theme.
  await openEditor(page, 'Plan the garden');
  const scheme = () => descriptionGroup(editDialog(page)).locator('[data-mantine-color-scheme]').first().getAttribute('data-mantine-color-scheme');
  for (const theme of ['dark', 'light']) {
    await page.evaluate((theme) => document.documentElement.setAttribute('data-theme', theme), theme);
    await page.waitForFunction(
      (theme) => document.querySelector('[data-description-editor] [data-mantine-color-scheme]')?.getAttribute('data-mantine-color-scheme') === theme,
      theme,
    ).catch(() => {});
    check((await scheme()) === theme, `with the theme ${theme} the editor shows ${await scheme()}`);
  }
  await page.evaluate(() => document.documentElement.removeAttribute('data-theme'));
  await closeEditor(page);

  // "# not a heading" typed as a paragraph: the heading rule is undone at once.
  await page.evaluate(() => window.__wrenfieldBench.context().quickAdd('Not a heading', null, null, null));
  dialog = await openEditor(page, 'Not a heading');
  await editorArea(dialog).click();
  // The "/" menu offers the blocks of this editor and no emoji.
  await page.keyboard.type('/');
  const slashMenu = page.locator('.bn-suggestion-menu');
  await slashMenu.waitFor();
  const items = await slashMenu.locator('.bn-suggestion-menu-item').allTextContents();
  check(items.some((item) => item.includes('Heading 1')), `the "/" menu offers ${JSON.stringify(items)}`);
  check(!items.some((item) => /Emoji|Image|Table|Toggle/.test(item)), `the "/" menu offers ${JSON.stringify(items)}`);
  await page.keyboard.press('Backspace');
  await slashMenu.waitFor({ state: 'detached' });
  await page.keyboard.type('# ');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('not a heading');
  const firstBlock = (editor) => {
    const block = editor.querySelector('[data-content-type]');
    return { type: block?.getAttribute('data-content-type'), text: block?.textContent };
  };
  const typedLine = await editorArea(dialog).evaluate(firstBlock);
  check(typedLine.type === 'paragraph' && /^# +not a heading$/.test(typedLine.text), `the typed line is ${JSON.stringify(typedLine)}`);
  await saveEditor(page);
  const escaped = await descriptionOf(page, 'Not a heading', (d) => d !== '');
  dialog = await openEditor(page, 'Not a heading');
  const reread = await editorArea(dialog).evaluate(firstBlock);
  check(JSON.stringify(reread) === JSON.stringify(typedLine), `"${escaped}" came back as ${JSON.stringify(reread)}`);
  await closeEditor(page);

  // Over the limit: a long paste shows the count marked over and cannot be saved.
  dialog = await openEditor(page, 'Not a heading');
  await editorArea(dialog).click();
  await page.evaluate((text) => navigator.clipboard.writeText(text), 'word '.repeat(1040));
  await page.keyboard.press('Control+End');
  await page.keyboard.press('Control+v');
  const count = dialog.locator('.description-count--over');
  await count.waitFor();
  check(/^\d+\/5000$/.test((await count.textContent()) ?? ''), `the count reads ${await count.textContent()}`);
  await dialog.getByText('The description is at most 5000 characters').waitFor();
  check(await dialog.getByRole('button', { name: 'Save' }).isDisabled(), 'Save is enabled over the limit');
  await screenshot(page, 'over-limit');
  await closeEditor(page);

  // Pasted rich content keeps only the blocks a description has, and none of
  // its script, images, tables or script links.
  await page.evaluate(() => window.__wrenfieldBench.context().quickAdd('Pasted notes', null, null, null));
  dialog = await openEditor(page, 'Pasted notes');
  await editorArea(dialog).click();
  await editorArea(dialog).evaluate((area) => {
    const html =
      '<h1>Heading</h1><h5>Deep heading</h5><p>Text <b>bold</b> <a href="javascript:window.__pwned7=true">js link</a></p>' +
      '<script>window.__pwned8=true</script><img src="x" onerror="window.__pwned9=true">' +
      '<table><tr><td>cell</td></tr></table><ul><li>item</li></ul><iframe src="data:text/html,x"></iframe>';
    const data = new DataTransfer();
    data.setData('text/html', html);
    data.setData('text/plain', 'Heading Text bold js link cell item');
    const editable = area.closest('[contenteditable="true"]') ?? area.querySelector('[contenteditable="true"]');
    editable.dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
    );
  });
  await editorArea(dialog).getByText('item').waitFor();
  const pasted = await editorArea(dialog).evaluate((area) => ({
    blocks: [...area.querySelectorAll('[data-content-type]')].map((block) => block.getAttribute('data-content-type')),
    foreign: area.querySelectorAll('img, table, iframe, script').length,
  }));
  const kept = new Set(['paragraph', 'heading', 'quote', 'codeBlock', 'bulletListItem', 'numberedListItem', 'checkListItem', 'divider']);
  check(pasted.blocks.every((type) => kept.has(type)), `the paste made the blocks ${JSON.stringify(pasted.blocks)}`);
  check(pasted.foreign === 0, `the paste left ${pasted.foreign} images, tables, frames or scripts in the editor`);
  check((await scriptLinks(page)).length === 0, 'the paste kept a javascript: link');
  await saveEditor(page);
  const pastedText = await descriptionOf(page, 'Pasted notes', (d) => d.includes('item'));
  check(!/javascript:|<script|onerror|####/i.test(pastedText), `the pasted description was stored as ${JSON.stringify(pastedText)}`);

  // Hostile descriptions, stored as they are: rows and editors run nothing
  // and keep no script or data links.
  for (const { title, description } of kHostile) {
    await page.evaluate(
      ({ title, description }) => window.__wrenfieldBench.context().quickAdd(title, null, null, null, {}, description),
      { title, description },
    );
  }
  await taskRow(page, kHostile.at(-1).title).waitFor();
  for (const { title } of kHostile) {
    await openEditor(page, title);
    const links = await scriptLinks(page);
    check(links.length === 0, `the editor of "${title}" keeps the links ${JSON.stringify(links)}`);
    await closeEditor(page);
  }
  const rowElements = await mainArea(page).evaluate((main) => main.querySelectorAll('[data-task-row] :is(script, img, svg:not([aria-hidden]), iframe, a[href^="javascript:"], a[href^="data:"])').length);
  check(rowElements === 0, `task rows hold ${rowElements} elements from the hostile descriptions`);
  const flags = await pwnedFlags(page);
  check(flags.length === 0, `hostile descriptions ran script: ${flags.join(', ')}`);

  // Chromium reports an event-handler attribute as blocked the moment any
  // document parses one, even an inert one that runs nothing (the flags
  // above stay unset); those reports are the hostile snippets being read.
  const problems = problemsOf(app).filter((line) => !/Executing inline event handler violates/.test(line));
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log('description.e2e: ok');
});

// End to end through the devhost in Chromium: adding and editing tasks.
// Lines typed into the quick-add composer of the Inbox and of a project,
// with the chips overriding what the text says; the phrases marked while
// typing; the "Add task" rows under a section and under Upcoming days; the
// Today add card; and the task editor opened by a double click: title, due
// text, time, a Due text it cannot read, a blank title, and Delete. Axe
// checks the composer with a menu open and the editor; screenshots of both
// are saved.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/composer.e2e.mjs

import { check, checkAccessible, openApp, problemsOf, runWithDevhost, saveScreenshot } from './harness.mjs';

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const mainArea = (page) => page.getByRole('main');
const sidebarRow = (page, name) => sidebar(page).getByRole('button', { name: new RegExp(`^${name}( \\d+)?$`) });
const composerField = (page) => mainArea(page).getByRole('form', { name: 'Add a task' }).getByRole('textbox', { name: 'Task name' });
const editor = (page) => page.getByRole('dialog', { name: 'Edit task' });

const screenshot = (page, shot) => saveScreenshot(page, `composer-${shot}`);

// The page's own calendar, read through the engine: today plus `days`.
const dayFromToday = (page, days) =>
  page.evaluate((days) => {
    const { engine } = window.__wrenfield;
    const { today } = window.__wrenfieldBench.context();
    const start = engine.call('dayNumber', { date: today });
    return engine.call('fromDayNumber', { days: start + days });
  }, days);

// The live task titled `title` as the store has it, with its project's name.
const taskNamed = (page, title) =>
  page.evaluate((title) => {
    const { state } = window.__wrenfieldBench.context();
    const task = [...state.tasks.values()].find((t) => t.title === title && !t.deleted);
    if (!task) return null;
    const project = task.projectId === null ? null : state.projects.get(task.projectId).name;
    const section = task.sectionId === null ? null : state.sections.get(task.sectionId).name;
    return { project, section, priority: task.priority, due: task.due };
  }, title);

// Waits (a while at most; the checks after it tell what went wrong) until a
// live task titled `title` exists, or no longer does.
const untilTask = (page, title, present) =>
  page
    .waitForFunction(
      ({ title, present }) =>
        [...window.__wrenfieldBench.context().state.tasks.values()].some((t) => t.title === title && !t.deleted) === present,
      { title, present },
      { timeout: 5000 },
    )
    .catch(() => {});

async function expectTask(page, title, want, when) {
  await untilTask(page, title, true);
  const task = await taskNamed(page, title);
  check(task !== null, `${when}: no task "${title}"`);
  for (const [field, value] of Object.entries(want)) {
    const shown = field === 'date' || field === 'time' || field === 'endTime' ? (task.due?.[field] ?? null) : task[field];
    check(shown === value, `${when}: "${title}" has ${field} ${JSON.stringify(shown)}, not ${JSON.stringify(value)}`);
  }
}

async function chooseFromChip(page, chip, item) {
  await mainArea(page).getByRole('button', { name: new RegExp(`^${chip}`) }).click();
  await page.getByRole('menuitemradio', { name: item, exact: true }).click();
}

async function openView(page, name) {
  await sidebarRow(page, name).click();
  await mainArea(page).getByRole('heading', { name, exact: true }).first().waitFor();
}

await runWithDevhost('composer.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.setViewportSize({ width: 1200, height: 800 });
  await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context();
    await store.addProject('Home');
    await store.addProject('Work');
  });
  const tomorrow = await dayFromToday(page, 1);
  const nextWeek = await page.evaluate(() => {
    const { engine } = window.__wrenfield;
    const { today } = window.__wrenfieldBench.context();
    return engine.call('quickDates', { today }).find((q) => q.id === 'next-week').date;
  });

  // The phrases are marked while the line is typed, and the preview follows.
  await openView(page, 'Inbox');
  await composerField(page).pressSequentially('Call Ann tomorrow 3pm #home p2', { delay: 5 });
  const marks = await mainArea(page)
    .locator('mark[data-phrase]')
    .evaluateAll((all) => all.map((mark) => `${mark.dataset.phrase}:${mark.textContent}`));
  check(
    JSON.stringify(marks) === JSON.stringify(['date:tomorrow', 'time:3pm', 'project:#home', 'priority:p2']),
    `the marked phrases are ${JSON.stringify(marks)}`,
  );
  const preview = await mainArea(page).getByRole('group', { name: 'Preview' }).textContent();
  check(preview === 'Call AnnTomorrow 15:00P2#Home', `the preview reads "${preview}"`);
  await mainArea(page).getByRole('button', { name: /^Choose priority/ }).click();
  await page.getByRole('menu', { name: 'Priority' }).waitFor();
  await checkAccessible(page, 'in the Inbox composer with the priority menu open');
  await screenshot(page, 'quick-add');
  await page.keyboard.press('Escape');
  await composerField(page).press('Enter');
  await expectTask(page, 'Call Ann', { project: 'Home', date: tomorrow, time: '15:00', priority: 2 }, 'the Inbox line');
  check((await composerField(page).inputValue()) === '', 'the composer was not emptied after adding');

  // The chips win: a picked due over the typed phrases, the Inbox over a tag.
  const inboxLines = [
    {
      line: 'Pay bills tomorrow',
      chips: async () => {
        await mainArea(page).getByRole('button', { name: 'Choose due date' }).click();
        await page.getByRole('dialog', { name: 'Choose due date' }).getByRole('button', { name: 'Next week' }).click();
        await page.keyboard.press('Escape');
      },
      title: 'Pay bills',
      want: { project: null, date: nextWeek, time: null, priority: 4 },
    },
    {
      line: 'Water plants #home p3',
      chips: async () => {
        await chooseFromChip(page, 'Choose project', 'Inbox');
        await chooseFromChip(page, 'Choose priority', 'P1');
      },
      title: 'Water plants',
      want: { project: null, date: null, priority: 1 },
    },
  ];
  for (const { line, chips, title, want } of inboxLines) {
    await composerField(page).fill(line);
    await chips();
    await mainArea(page).getByRole('button', { name: 'Add task', exact: true }).click();
    await expectTask(page, title, want, `the Inbox line "${line}"`);
  }

  // In a project: its own tasks go there unless the Inbox is chosen.
  await openView(page, 'Work');
  const projectLines = [
    { line: 'Write report', chips: async () => {}, want: { project: 'Work' } },
    { line: 'Sort mail #home', chips: () => chooseFromChip(page, 'Choose project', 'Inbox'), want: { project: null } },
  ];
  for (const { line, chips, want } of projectLines) {
    await composerField(page).fill(line);
    await chips();
    await composerField(page).press('Enter');
    await expectTask(page, line.split(' #')[0], want, `the Work line "${line}"`);
  }

  // Under a section: the task lands in the section; the field stays open.
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context();
    const work = [...store.state.projects.values()].find((p) => p.name === 'Work');
    await store.addSection(work.id, 'Design');
  });
  await mainArea(page).getByRole('button', { name: 'Add task to Design' }).click();
  const sectionField = mainArea(page).getByRole('textbox', { name: 'Add task to Design' });
  const placeholder = await sectionField.getAttribute('placeholder');
  check(placeholder === 'Task name, e.g. "buy milk tomorrow"', `the section row's placeholder is "${placeholder}"`);
  await sectionField.fill('Sketch the logo');
  await sectionField.press('Enter');
  await expectTask(page, 'Sketch the logo', { project: 'Work', section: 'Design' }, 'the section row');
  check((await sectionField.inputValue()) === '', 'the section row was not emptied');
  await sectionField.press('Escape');
  await mainArea(page).getByRole('button', { name: 'Add task to Design' }).waitFor();

  // Under an Upcoming day: the task falls on that day, with its typed time.
  await openView(page, 'Upcoming');
  const day = await dayFromToday(page, 3);
  // The row is named by the day's heading date, in the page's locale.
  const heading = await page.evaluate((day) => {
    const format = { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' };
    return new Intl.DateTimeFormat(undefined, format).format(new Date(`${day}T00:00:00Z`));
  }, day);
  await mainArea(page).getByRole('button', { name: `Add task on ${heading}` }).click();
  const dayField = mainArea(page).getByRole('textbox', { name: `Add task on ${heading}` });
  for (const [line, title, time] of [
    ['Dentist 4pm', 'Dentist', '16:00'],
    ['Optician tomorrow', 'Optician', null],
  ]) {
    await dayField.fill(line);
    await dayField.press('Enter');
    await expectTask(page, title, { date: day, time }, `the Upcoming day line "${line}"`);
  }
  await dayField.press('Escape');

  // The editor, from a double click on a row.
  await openView(page, 'Inbox');
  await mainArea(page).locator('[data-task-row]').filter({ hasText: 'Water plants' }).dblclick();
  await editor(page).waitFor();
  const title = editor(page).getByLabel('Title');
  check(await title.evaluate((field) => field === document.activeElement), 'the editor title has no focus');
  await checkAccessible(page, 'in the task editor');
  await title.fill('Water the plants');
  await editor(page).getByLabel('Due', { exact: true }).fill('tomorrow');
  await editor(page).getByLabel('Time', { exact: true }).fill('10:00');
  const dueText = await editor(page).getByLabel('Due', { exact: true }).inputValue();
  check(dueText === `${tomorrow} 10:00`, `after setting the time the Due text reads "${dueText}"`);
  // The editor's date picker belongs to the dialog; Escape closes the picker alone.
  await editor(page).getByRole('button', { name: 'Choose due date' }).click();
  const editorPicker = editor(page).getByRole('dialog', { name: 'Choose due date' });
  await editorPicker.waitFor();
  await checkAccessible(page, 'with the date picker open in the task editor');
  await page.keyboard.press('Escape');
  await editorPicker.waitFor({ state: 'detached' });
  check(await editor(page).isVisible(), 'Escape in the date picker closed the task editor too');
  await screenshot(page, 'editor');
  await editor(page).getByRole('button', { name: 'Save' }).click();
  await editor(page).waitFor({ state: 'detached' });
  await expectTask(page, 'Water the plants', { date: tomorrow, time: '10:00', priority: 1 }, 'after the editor saved');

  const reopen = () => mainArea(page).locator('[data-task-row]').filter({ hasText: 'Water the plants' }).dblclick();
  await reopen();
  await editor(page).getByLabel('Due', { exact: true }).fill('whenever');
  await editor(page).getByText('Could not understand "whenever"').waitFor();
  await editor(page).getByRole('button', { name: 'Save' }).click();
  check(await editor(page).isVisible(), 'Save closed the editor with a Due text it cannot read');
  await editor(page).getByLabel('Due', { exact: true }).fill('none');
  await editor(page).getByLabel('Title').fill('  ');
  await editor(page).getByRole('button', { name: 'Save' }).click();
  await editor(page).getByText('Title is required').waitFor();
  await editor(page).getByLabel('Title').fill('Water the plants');
  await editor(page).getByLabel('Title').press('Enter');
  await editor(page).waitFor({ state: 'detached' });
  await expectTask(page, 'Water the plants', { date: null }, 'after "none"');

  // A page link put into the description: opening it saves the task first.
  await page.evaluate(() => window.__wrenfieldBench.context().addPage(null, 'Recipes'));
  await openView(page, 'Inbox');
  await reopen();
  await editor(page).getByRole('button', { name: 'Insert page link' }).click();
  const search = page.getByRole('dialog', { name: 'Insert page link' });
  await search.getByRole('combobox', { name: 'Search pages' }).fill('reci');
  await search.getByRole('combobox', { name: 'Search pages' }).press('Enter');
  await search.waitFor({ state: 'detached' });
  await editor(page).getByRole('group', { name: 'Links' }).getByRole('button', { name: /Recipes/ }).click();
  await editor(page).waitFor({ state: 'detached' });
  await mainArea(page).getByRole('navigation', { name: 'Page path' }).waitFor();
  const saved = await page.evaluate(
    () => [...window.__wrenfieldBench.context().state.tasks.values()].find((t) => t.title === 'Water the plants').description,
  );
  check(/\[Recipes\]\(wrenfield:\/\/page\/[0-9a-f-]+\)/.test(saved), `the description saved before the page opened reads "${saved}"`);

  // A save the store refuses keeps the dialog and what was typed, with the reason.
  await page.evaluate(() => window.__wrenfieldBench.context().addProject('Attic'));
  await openView(page, 'Inbox');
  await reopen();
  await editor(page).getByLabel('Title').fill('Water the plants daily');
  await editor(page).getByLabel('Project').selectOption({ label: 'Attic' });
  await page.evaluate(async () => {
    const store = window.__wrenfieldBench.context();
    await store.setProjectArchived([...store.state.projects.values()].find((p) => p.name === 'Attic').id, true);
  });
  await editor(page).getByRole('button', { name: 'Save' }).click();
  await editor(page).getByRole('alert').filter({ hasText: /project/i }).waitFor();
  check(
    (await editor(page).getByLabel('Title').inputValue()) === 'Water the plants daily',
    'the refused save lost the typed title',
  );
  await editor(page).getByRole('button', { name: 'Cancel' }).click();
  await editor(page).waitFor({ state: 'detached' });

  await openView(page, 'Inbox');
  await reopen();
  await editor(page).getByRole('button', { name: 'Delete' }).click();
  await editor(page).waitFor({ state: 'detached' });
  await untilTask(page, 'Water the plants', false);
  check((await taskNamed(page, 'Water the plants')) === null, 'Delete left the task');

  // A line half written outlasts a visit to another view.
  await openView(page, 'Inbox');
  await composerField(page).fill('Half written p1');
  await openView(page, 'Today');
  await openView(page, 'Inbox');
  const kept = await composerField(page).inputValue();
  check(kept === 'Half written p1', `after a visit to Today the composer reads "${kept}"`);
  await composerField(page).press('Escape');

  // Today's add card: its due and project chips win over the text.
  await openView(page, 'Today');
  await mainArea(page).getByRole('button', { name: 'Add task', exact: true }).click();
  const card = page.getByRole('dialog', { name: 'Add task' });
  await card.waitFor();
  await checkAccessible(page, 'with the Today add card open');
  await card.getByRole('textbox', { name: 'Task name' }).fill('Review #work tomorrow');
  await card.getByRole('textbox', { name: 'Task name' }).press('Enter');
  await card.waitFor({ state: 'detached' });
  await expectTask(page, 'Review', { project: null, date: await dayFromToday(page, 0) }, 'the add card');

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log('composer.e2e: ok');
});

// End to end through the devhost in Chromium: the date picker, driven by
// the keyboard alone from the date chip of the Inbox composer. Tab reaches
// "Choose due date", Enter opens the popup on today, the arrows and PageDown
// walk the grid and Enter picks a day; "Add time", a typed time and a repeat
// chosen from the selector follow, and "Done" closes it. The chip then shows
// the picked due's label and the task added with it carries that due. A
// trigger low in a short window opens the popup above it, and one in the
// middle of a window too short for either side opens it beside. Axe checks
// the open popup; screenshots are saved.
//
//   WRENFIELD_DEVHOST=<path> WRENFIELD_ARTIFACTS=<dir> node e2e/picker.e2e.mjs

import { check, checkAccessible, openApp, problemsOf, runWithDevhost, saveScreenshot } from './harness.mjs';

const kPopup = '[role="dialog"][aria-label="Choose due date"]';
const accessible = (page, where) => checkAccessible(page, where, { context: kPopup });
const kTitle = 'Water the plants';

const sidebar = (page) => page.getByRole('complementary', { name: 'Sidebar' });
const trigger = (page) => page.getByRole('main').getByRole('button', { name: 'Choose due date' });
const popup = (page) => page.locator(kPopup);

const screenshot = (page, shot) => saveScreenshot(page, `picker-${shot}`);

const focused = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return {
      name: element?.getAttribute('aria-label') ?? element?.textContent ?? '',
      date: element?.getAttribute('data-date') ?? null,
      value: element instanceof HTMLInputElement || element instanceof HTMLSelectElement ? element.value : null,
    };
  });

// Tabs forward until the focused control has the accessible name `name`.
async function tabTo(page, name) {
  for (let presses = 0; presses < 20; presses += 1) {
    if ((await focused(page)).name?.startsWith(name)) return;
    await page.keyboard.press('Tab');
  }
  check(false, `Tab never reached "${name}"`);
}

// Calendar arithmetic for the expected answers, on UTC dates.
const asDate = (text) => new Date(`${text}T00:00:00Z`);
const asText = (date) => date.toISOString().slice(0, 10);
const plusDays = (text, n) => asText(new Date(asDate(text).getTime() + n * 86_400_000));
function plusMonthClamped(text) {
  const date = asDate(text);
  const lastOfNext = new Date(Date.UTC(date.getUTCFullYear(), date.getUTCMonth() + 2, 0));
  const day = Math.min(date.getUTCDate(), lastOfNext.getUTCDate());
  return asText(new Date(Date.UTC(lastOfNext.getUTCFullYear(), lastOfNext.getUTCMonth(), day)));
}
// The short label of a date more than a day ahead: "Mon, 1 Feb", or "1 Feb 2027" in another year.
function dateLabel(text, today) {
  const date = asDate(text);
  const month = date.toLocaleString('en-GB', { month: 'short', timeZone: 'UTC' }).slice(0, 3);
  if (text.slice(0, 4) !== today.slice(0, 4)) return `${date.getUTCDate()} ${month} ${date.getUTCFullYear()}`;
  return `${date.toLocaleString('en-GB', { weekday: 'short', timeZone: 'UTC' })}, ${date.getUTCDate()} ${month}`;
}

const boxOf = (locator) => locator.evaluate((element) => element.getBoundingClientRect().toJSON());

// Pins the trigger at `top` (or near the bottom when null) and reports where
// the popup opens for it.
async function openPinned(page, top) {
  await trigger(page).evaluate((button, at) => {
    const [top, bottom] = at === null ? ['', '16px'] : [`${at}px`, ''];
    Object.assign(button.style, { position: 'fixed', right: '40px', top, bottom });
  }, top);
  await trigger(page).focus();
  await page.keyboard.press('Enter');
  await popup(page).waitFor();
  // Placed unseen first, then measured: wait for the real place.
  const placed = (selector) => document.querySelector(selector).getBoundingClientRect().top > -1000;
  await page.waitForFunction(placed, kPopup);
  return { trigger: await boxOf(trigger(page)), popup: await boxOf(popup(page)) };
}

await runWithDevhost('picker.e2e', async ({ devhost, browser }) => {
  const app = await openApp(browser, `${devhost.url}&bench`);
  const { page } = app;
  await page.setViewportSize({ width: 1200, height: 800 });
  await sidebar(page).getByRole('heading', { name: 'Wrenfield' }).waitFor();
  await page.waitForFunction(() => window.__wrenfieldBench?.context().ready);
  const today = await page.evaluate(() => window.__wrenfieldBench.context().today);
  await sidebar(page).getByRole('button', { name: /^Inbox( \d+)?$/ }).click();

  // From the name field to the chip, and open: focus lands on today.
  const nameField = page.getByLabel('Task name');
  await nameField.click();
  await page.keyboard.type(kTitle);
  await tabTo(page, 'Choose due date');
  await page.keyboard.press('Enter');
  await popup(page).waitFor();
  check((await trigger(page).getAttribute('aria-expanded')) === 'true', 'the trigger does not say it is expanded');
  check((await focused(page)).date === today, `opening focused ${JSON.stringify(await focused(page))}, not ${today}`);

  // The grid: a day on, a month on (clamped), and Enter picks it.
  const picked = plusMonthClamped(plusDays(today, 1));
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('PageDown');
  check((await focused(page)).date === picked, `the keys reached ${(await focused(page)).date}, not ${picked}`);
  await page.keyboard.press('Enter');
  const pickedDay = popup(page).locator(`[data-date="${picked}"]`);
  check((await pickedDay.getAttribute('tabindex')) === '0', 'the picked day is not the tabbable one');
  check(await pickedDay.evaluate((day) => day === document.activeElement), 'Enter moved focus off the picked day');

  // "Add time" hands focus to the time field, which takes a typed time.
  await tabTo(page, 'Add time');
  await page.keyboard.press('Enter');
  await popup(page).getByLabel('Time', { exact: true }).waitFor();
  check((await focused(page)).value === '09:00', `"Add time" left focus on ${JSON.stringify(await focused(page))}`);
  // In a 12-hour locale the last key keeps the morning; a 24-hour field ignores it.
  await page.keyboard.type('1030A');
  check((await focused(page)).value === '10:30', `the time field reads ${(await focused(page)).value}`);

  // The repeat selector, by its arrow keys: "Does not repeat" → … → "Every week".
  await tabTo(page, 'Repeat');
  for (let step = 0; step < 3; step += 1) await page.keyboard.press('ArrowDown');
  check((await focused(page)).value === 'week', `the repeat reads ${(await focused(page)).value}`);
  const label = `${dateLabel(picked, today)} 10:30 · Every week`;
  const footer = await popup(page).locator('.date-picker__label').textContent();
  check(footer === label, `the popup's label reads "${footer}", not "${label}"`);

  // The chip grew with the label: the popup followed, right edges aligned.
  const [chipBox, popupBox] = [await boxOf(trigger(page)), await boxOf(popup(page))];
  check(Math.abs(popupBox.right - chipBox.right) < 1, `the popup ends at ${popupBox.right}, the chip at ${chipBox.right}`);

  await accessible(page, 'in the open picker');
  await screenshot(page, 'open');
  await tabTo(page, 'Done');
  await page.keyboard.press('Enter');
  await popup(page).waitFor({ state: 'detached' });
  const focusBack = await trigger(page).evaluate((button) => button === document.activeElement);
  check(focusBack, '"Done" did not return focus to the chip');
  const chip = (await trigger(page).textContent())?.trim();
  check(chip === label, `the chip reads "${chip}", not "${label}"`);

  // The task added now carries the picked due.
  await nameField.press('Enter');
  await page.waitForFunction(
    (title) => [...window.__wrenfieldBench.context().state.tasks.values()].some((task) => task.title === title),
    kTitle,
  );
  const due = await page.evaluate(
    (title) => [...window.__wrenfieldBench.context().state.tasks.values()].find((task) => task.title === title).due,
    kTitle,
  );
  const expected = { date: picked, time: '10:30', recurrence: { unit: 'week', interval: 1, fromCompletion: false } };
  check(JSON.stringify(due) === JSON.stringify(expected), `the task's due is ${JSON.stringify(due)}`);

  // Placement in a short window: a trigger near the bottom opens above it…
  await page.setViewportSize({ width: 1000, height: 700 });
  const low = await openPinned(page, null);
  check(
    Math.abs(low.popup.bottom - (low.trigger.top - 6)) < 1 && low.popup.top >= 8,
    `near the bottom the popup stands at ${JSON.stringify(low.popup)} for a trigger at ${JSON.stringify(low.trigger)}`,
  );
  check(Math.abs(low.popup.right - low.trigger.right) < 1, 'the popup\'s right edge is not the trigger\'s');
  await screenshot(page, 'above');
  await page.keyboard.press('Escape');
  await popup(page).waitFor({ state: 'detached' });

  // …and in the middle of a window too short for either side, beside it.
  const height = Math.ceil(low.popup.height) + 40;
  await page.setViewportSize({ width: 1000, height });
  const middle = await openPinned(page, Math.round(height / 2) - 15);
  const beside =
    Math.abs(middle.popup.right - (middle.trigger.left - 6)) < 1 ||
    Math.abs(middle.popup.left - (middle.trigger.right + 6)) < 1;
  check(
    beside && middle.popup.top >= 8 && middle.popup.bottom <= height - 8 + 0.5,
    `mid-window the popup stands at ${JSON.stringify(middle.popup)} for a trigger at ${JSON.stringify(middle.trigger)}`,
  );
  await screenshot(page, 'beside');
  await page.keyboard.press('Escape');
  await popup(page).waitFor({ state: 'detached' });

  const problems = problemsOf(app);
  check(problems.length === 0, `the page reported problems:\n  ${problems.join('\n  ')}`);
  console.log('picker.e2e: ok');
});

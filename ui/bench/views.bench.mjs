// View switches and a scroll on a realistic store, in Chromium through the
// devhost, each beside a baseline measured in the same run:
//   - for Inbox, Today, Upcoming and a project: the time from a click on
//     its sidebar row to the first frame painted after it (performance
//     marks: the click, then the frame after the next animation frame),
//     median and worst of a run, beside the engine's own time for that
//     view's selector call on the same state;
//   - a scroll through Upcoming, one step per frame down the whole list:
//     the frame intervals (median and worst) beside the display's own frame
//     interval, measured idle first;
//   - a keystroke in the Inbox composer on an 80-character line: from the
//     input event to the frame painted with the updated preview, beside the
//     engine's own parseTaskInput time for that line in the page;
//   - opening the task editor by a double click on a task with a
//     5000-character description, to the frame painted once its rich-text
//     editor is in place, beside the same on a task without description.
// The database comes from wrenfield-seed-db (100,000 tasks unless
// WRENFIELD_BENCH_TASKS says otherwise).
//
//   WRENFIELD_DEVHOST=<path> node bench/views.bench.mjs
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { check, launchChromium, startDevhost } from '../e2e/harness.mjs';

const kDevhost = process.env.WRENFIELD_DEVHOST ?? path.resolve(import.meta.dirname, '../../build/native/wrenfield-devhost');
const kSeedDb = process.env.WRENFIELD_SEED_DB ?? path.join(path.dirname(kDevhost), 'wrenfield-seed-db');
const kTasks = Number(process.env.WRENFIELD_BENCH_TASKS ?? 100_000);
const kSwitches = 9;
const kSelectorRuns = 9;
const kScrollStepPx = 300;
const kScrollFramesMax = 600;
const kSnapshotDeadlineMs = 300_000;
const kKeystrokes = 30;
const kEditorOpenings = 7;
// 80 characters, with a date, a time, a rule, a priority and a tag to read.
const kComposerLine = 'Call the plumber about the leaking kitchen tap tomorrow 3pm every week p2 #Home';

// Clicks the sidebar row named `rowName` (coming from `fromName` each time)
// and times the click to the frame painted after it; the engine's selector
// for the view is timed on its own with the same state. With `afterEdit`,
// a task's priority is changed before each switch, so that no answer kept
// from the visit before can serve: the switch computes every list afresh.
async function switchTimes(page, rowName, fromName, selector, afterEdit = false) {
  return page.evaluate(
    async ({ rowName, fromName, selector, switches, selectorRuns, afterEdit }) => {
      const labels = () => [...document.querySelectorAll('.sidebar .sidebar-row__label')];
      const rowOf = (name) => labels().find((label) => label.textContent === name).closest('button');
      const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const times = [];
      const store = window.__wrenfieldBench.context;
      const edited = store().state.tasks.keys().next().value;
      for (let i = 0; i < switches; i++) {
        rowOf(fromName).click();
        await painted();
        if (afterEdit) await store().edit(edited, { priority: 1 + (i % 3) });
        await painted();
        performance.mark('views:click');
        rowOf(rowName).click();
        await painted();
        performance.mark('views:painted');
        times.push(performance.measure('views:switch', 'views:click', 'views:painted').duration);
        performance.clearMarks();
        performance.clearMeasures();
      }
      const { engine } = window.__wrenfield;
      const engineTimes = [];
      for (let i = 0; i < selectorRuns; i++) {
        const start = performance.now();
        engine.call(selector.name, selector.args);
        engineTimes.push(performance.now() - start);
      }
      return { median: median(times), worst: Math.max(...times), engine: median(engineTimes) };
    },
    { rowName, fromName, selector, switches: kSwitches, selectorRuns: kSelectorRuns, afterEdit },
  );
}

async function upcomingScroll(page) {
  return page.evaluate(
    async ({ step, framesMax }) => {
      const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const intervals = async (count, body) => {
        const list = [];
        let last = await frame();
        for (let i = 0; i < count; i++) {
          if (body && !body()) break;
          const now = await frame();
          list.push(now - last);
          last = now;
        }
        return list;
      };
      const idle = await intervals(60, null);
      const scroller = document.querySelector('.main-area__content');
      scroller.scrollTop = 0;
      const moving = await intervals(framesMax, () => {
        const before = scroller.scrollTop;
        scroller.scrollTop = before + step;
        return scroller.scrollTop !== before;
      });
      return {
        frames: moving.length,
        height: scroller.scrollHeight,
        median: median(moving),
        worst: Math.max(...moving),
        idle: median(idle),
      };
    },
    { step: kScrollStepPx, framesMax: kScrollFramesMax },
  );
}

// Types the last character of the line again and again (alternating two
// letters, so the text always changes) and times each input event to the
// frame painted after the preview shows it; then times parseTaskInput on
// the same line in the page.
async function composerKeystrokes(page) {
  return page.evaluate(
    async ({ line, keystrokes }) => {
      const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const field = document.querySelector('.composer-field__input');
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
      const preview = () => document.querySelector('.composer-preview')?.textContent ?? '';
      const times = [];
      for (let i = 0; i < keystrokes; i++) {
        const text = `${line}${i % 2 === 0 ? 'a' : 'b'}`;
        performance.mark('composer:key');
        setValue.call(field, text);
        field.dispatchEvent(new Event('input', { bubbles: true }));
        while (!preview().includes(i % 2 === 0 ? 'a' : 'b')) await painted();
        await painted();
        performance.mark('composer:painted');
        times.push(performance.measure('composer:keystroke', 'composer:key', 'composer:painted').duration);
        performance.clearMarks();
        performance.clearMeasures();
      }
      const { engine } = window.__wrenfield;
      const { state, today } = window.__wrenfieldBench.context();
      const projects = [...state.projects.values()].filter((p) => !p.deleted && !p.archived).map(({ id, name }) => ({ id, name }));
      const now = new Date(`${today}T12:00:00`).getTime();
      const engineTimes = [];
      for (let i = 0; i < keystrokes; i++) {
        const start = performance.now();
        engine.call('parseTaskInput', { text: `${line}a`, now, projects });
        engineTimes.push(performance.now() - start);
      }
      return { median: median(times), worst: Math.max(...times), engine: median(engineTimes), length: line.length + 1 };
    },
    { line: kComposerLine, keystrokes: kKeystrokes },
  );
}

// Adds a task due long ago (so it heads the Inbox) with the description
// given, then opens its editor by a double click again and again, timing
// the click to the frame painted once the description editor stands in the
// dialog; Cancel closes it between openings.
async function editorOpenings(page, title, description) {
  await page.evaluate(
    ({ title, description }) =>
      window.__wrenfieldBench
        .context()
        .quickAdd(title, null, { date: '2000-01-01', time: null, recurrence: null }, null, {}, description),
    { title, description },
  );
  return page.evaluate(
    async ({ title, openings }) => {
      const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const rowOf = () =>
        [...document.querySelectorAll('[data-task-row]')].find((row) => row.querySelector('.task-row__title')?.textContent === title);
      while (!rowOf()) await painted();
      const editorShown = () => document.querySelector('.task-editor [contenteditable="true"]') !== null;
      const times = [];
      for (let i = 0; i < openings; i++) {
        performance.mark('editor:open');
        rowOf().dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
        while (!editorShown()) await painted();
        await painted();
        performance.mark('editor:painted');
        times.push(performance.measure('editor:opening', 'editor:open', 'editor:painted').duration);
        performance.clearMarks();
        performance.clearMeasures();
        [...document.querySelectorAll('.task-editor button')].find((b) => b.textContent === 'Cancel').click();
        while (document.querySelector('.task-editor')) await painted();
      }
      return { median: median(times), worst: Math.max(...times) };
    },
    { title, openings: kEditorOpenings },
  );
}

// 5000 characters of Markdown: paragraphs of words, a list and a link.
function longDescription() {
  const paragraph = 'The quick brown fox jumps over the lazy dog while the plumber fixes the tap. ';
  const block = `${paragraph.repeat(4).trim()}\n\n* first point\n* second point with [a link](https://example.org/notes)\n\n`;
  return block.repeat(Math.ceil(5000 / block.length)).slice(0, 5000);
}

function printTable(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
}

const ms = (value) => `${value.toFixed(value < 100 ? 1 : 0)} ms`;

const dataDir = mkdtempSync(path.join(tmpdir(), 'wrenfield-views-'));
let devhost;
let browser;
try {
  execFileSync(kSeedDb, ['--out', dataDir, '--tasks', String(kTasks)]);
  devhost = await startDevhost({ dataDir });
  browser = await launchChromium();
  const page = await browser.newPage();
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(`${devhost.url}&bench`);
  await page.waitForFunction(() => performance.getEntriesByName('wrenfield:first-snapshot').length > 0, null, {
    timeout: kSnapshotDeadlineMs,
  });
  const { today, tasks, project } = await page.evaluate(() => {
    const { state, today } = window.__wrenfieldBench.context();
    const rows = document.querySelectorAll('.sidebar .sidebar-row__label');
    const names = new Set([...rows].map((row) => row.textContent));
    const shown = [...state.projects.values()].find((p) => !p.deleted && !p.archived && names.has(p.name));
    return { today, tasks: state.tasks.size, project: shown && { id: shown.id, name: shown.name } };
  });
  check(tasks === kTasks, `the snapshot holds ${tasks} tasks instead of ${kTasks}`);
  check(project !== undefined, 'the seeded store shows no project in the sidebar');

  const views = [
    ['Inbox', 'Today', { name: 'inboxTasks', args: {} }],
    ['Today', 'Inbox', { name: 'todayList', args: { today, filter: null, collapsedGroups: [] } }],
    ['Upcoming', 'Inbox', { name: 'upcomingSchedule', args: { today, anchor: today } }],
    [project.name, 'Inbox', { name: 'projectTaskGroups', args: { projectId: project.id } }],
  ];
  const rows = [['view switch (click to painted frame)', 'median', 'worst', "engine's selector", 'selector call']];
  for (const afterEdit of [false, true]) {
    if (afterEdit) rows.push(['  after an edit (every list computed afresh):', '', '', '', '']);
    for (const [name, from, selector] of views) {
      const time = await switchTimes(page, name, from, selector, afterEdit);
      const label = name === project.name ? `a project (${name})` : name;
      rows.push([`  ${label}`, ms(time.median), ms(time.worst), ms(time.engine), selector.name]);
    }
  }
  await switchTimes(page, 'Upcoming', 'Inbox', views[2][2]);
  const scroll = await upcomingScroll(page);
  rows.push([
    `scroll through Upcoming (${scroll.frames} frames, ${scroll.height} px)`,
    ms(scroll.median),
    ms(scroll.worst),
    ms(scroll.idle),
    'idle frame interval',
  ]);

  await switchTimes(page, 'Inbox', 'Today', views[0][2]);
  const keystroke = await composerKeystrokes(page);
  rows.push([
    `keystroke to composer preview (${keystroke.length} characters)`,
    ms(keystroke.median),
    ms(keystroke.worst),
    ms(keystroke.engine),
    'parseTaskInput',
  ]);
  // The first opening loads the description editor's module; it is not timed.
  await editorOpenings(page, 'Bench warm-up', '');
  const plain = await editorOpenings(page, 'Bench plain task', '');
  const described = await editorOpenings(page, 'Bench described task', longDescription());
  rows.push([
    'open the task editor (5000-character description)',
    ms(described.median),
    ms(described.worst),
    ms(plain.median),
    'same, without description',
  ]);
  console.log(`${kTasks.toLocaleString('en')} tasks; each switch ${kSwitches} times`);
  printTable(rows);
} finally {
  await browser?.close();
  devhost?.stop();
  rmSync(dataDir, { recursive: true, force: true });
}

// @vitest-environment jsdom
// The task views over the real engine.wasm and the real SQL bridge of the
// devhost: the lists and their orders, completing, reopening and deleting
// from a row, the Completed group's pages, sections folded and kept, the
// project tags, and the Upcoming days with their week bar and month menu.
import { readFileSync } from 'node:fs';
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';

import { EngineProvider } from '../../core/engineContext';
import type { Engine } from '../../core/engine';
import type { Due } from '../../core/entities';
import { loadEngine } from '../../core/engineLoader';
import { startDevhost, type TestDevhost } from '../../core/testing/devhost';
import type { TodoStoreContext } from '../../core/todoDriver';
import { TodoProvider, useTodoStore } from '../../core/todoProvider';
import { InboxView, ProjectView, TodayView, UpcomingView } from './index';
import { monthYear } from './localeDates';

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const kWasm = readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? '');
// Wednesday 2025-03-12, 09:00 local time.
const kMorning = new Date(2025, 2, 12, 9, 0, 0).getTime();

const due = (date: string, time: string | null = null): Due => ({ date, time, recurrence: null });

let devhost: TestDevhost;
let engine: Engine;
let root: Root;
let container: HTMLDivElement;
let store: TodoStoreContext;

// jsdom lays nothing out: every item of a list measures one row's height,
// and the window is tall enough for every list of these tests to be drawn
// whole.
const kRowPx = 40;
Object.defineProperty(HTMLElement.prototype, 'offsetHeight', {
  get(this: HTMLElement) {
    return this.classList.contains('virtual-list__item') ? kRowPx : 0;
  },
});
Object.defineProperty(window, 'innerHeight', { value: 200 * kRowPx });

beforeEach(async () => {
  localStorage.clear();
  window.scrollTo = () => {};
  devhost = await startDevhost();
  engine = await loadEngine(kWasm);
  container = document.createElement('div');
  document.body.append(container);
  root = createRoot(container);
});
afterEach(async () => {
  await act(async () => root.unmount());
  container.remove();
  await devhost.stop();
});

function Probe() {
  store = useTodoStore();
  return null;
}

// Shows the view inside the one provider of the test (kept across calls),
// once the store is ready.
async function show(view: ReactNode) {
  await act(async () =>
    root.render(
      <EngineProvider engine={engine}>
        <TodoProvider engine={engine} bridge={devhost.bridge} clock={{ nowMs: () => kMorning }}>
          <Probe />
          {view}
        </TodoProvider>
      </EngineProvider>,
    ),
  );
  await act(
    () =>
      new Promise<void>((resolve) => {
        const check = () => (store.ready ? resolve() : setTimeout(check, 10));
        check();
      }),
  );
}

async function perform(operation: () => Promise<unknown>) {
  await act(async () => void (await operation()));
}

const titles = () => [...container.querySelectorAll('[data-task-row] .task-row__title')].map((t) => t.textContent);
const byLabel = (label: string) => container.querySelector<HTMLElement>(`[aria-label="${label}"]`);
const byText = (selector: string, text: string) =>
  [...container.querySelectorAll<HTMLElement>(selector)].find((element) => element.textContent === text) ?? null;

async function click(element: HTMLElement | null) {
  expect(element).not.toBeNull();
  await act(async () => element!.click());
  // Let the operation's write and the new snapshot land.
  await act(async () => new Promise((resolve) => setTimeout(resolve, 50)));
}

const projectId = (name: string) => [...store.state.projects.values()].find((p) => p.name === name)!.id;
const sectionId = (name: string) => [...store.state.sections.values()].find((s) => s.name === name)!.id;

describe('InboxView', () => {
  it('lists by due, completes, reopens and deletes from rows, and folds the Completed group', async () => {
    await show(<InboxView />);
    expect(container.textContent).toContain('All clear here');
    await perform(() => store.quickAdd('Undated', null, null, null));
    await perform(() => store.quickAdd('Timed', null, due('2025-03-12', '09:00'), null));
    await perform(() => store.quickAdd('All day', null, due('2025-03-12'), null));
    await perform(() => store.quickAdd('Later', null, due('2025-03-20'), null));
    expect(titles()).toEqual(['All day', 'Timed', 'Later', 'Undated']);
    expect(container.querySelector('.due-chip--today')).not.toBeNull();
    expect(container.textContent).toContain('q add · j/k move');

    await click(byLabel('Complete Timed'));
    expect(titles()).toEqual(['All day', 'Later', 'Undated']);
    expect(byText('.completed-toggle', 'Completed · 1')).not.toBeNull();
    const reopen = byLabel('Mark Timed as not completed');
    expect(reopen?.title).toBe('Mark as not completed');
    expect(reopen?.closest('.task-row')?.textContent).toMatch(/Completed \d+ \w+/);

    await click(byText('.completed-toggle', 'Completed · 1'));
    expect(byLabel('Mark Timed as not completed')).toBeNull();
    expect(localStorage.getItem('wrenfield.completedCollapsed')).toBe('["collapsed"]');
    await click(byText('.completed-toggle', 'Completed · 1'));
    await click(byLabel('Mark Timed as not completed'));
    expect(titles()).toEqual(['All day', 'Timed', 'Later', 'Undated']);
    expect(container.querySelector('.completed-toggle')).toBeNull();

    await click(byLabel('Delete Later'));
    expect(titles()).toEqual(['All day', 'Timed', 'Undated']);
  });

  it('shows completed tasks 20 at a time', async () => {
    await show(<InboxView />);
    for (let n = 0; n < 45; n++) await perform(() => store.quickAdd(`Done ${n}`, null, null, null));
    for (const task of [...store.state.tasks.values()]) await perform(() => store.complete(task.id));
    const completedRows = () => container.querySelectorAll('.task-row--completed').length;
    expect(byText('.completed-toggle', 'Completed · 45')).not.toBeNull();
    expect(completedRows()).toBe(20);
    await click(byText('.show-more', 'Show more'));
    expect(completedRows()).toBe(40);
    await click(byText('.show-more', 'Show more'));
    expect(completedRows()).toBe(45);
    expect(container.querySelector('.show-more')).toBeNull();
  });
});

describe('ProjectView and TodayView', () => {
  it('list sections after unsectioned tasks, keep folded sections, and tag rows outside the project', async () => {
    await show(<InboxView />);
    await perform(() => store.addProject('Work'));
    await perform(() => store.addProject('Clients', projectId('Work')));
    await perform(() => store.addProject('Acme', projectId('Clients')));
    const acme = projectId('Acme');
    await perform(() => store.addSection(acme, 'Design'));
    await perform(() => store.quickAdd('Sketch', acme, due('2025-03-12', '08:00'), sectionId('Design')));
    await perform(() => store.quickAdd('Call', acme, due('2025-03-10'), null));

    await show(<ProjectView projectId={acme} />);
    expect(titles()).toEqual(['Call', 'Sketch']);
    expect(container.querySelector('.project-tag')).toBeNull();
    expect(byLabel('Project view')?.getAttribute('role')).toBe('tablist');

    await click(byLabel('Collapse Design'));
    expect(titles()).toEqual(['Call']);
    expect(byLabel('Expand Design')?.closest('.list-heading')?.textContent).toBe('Design1…');
    expect(JSON.parse(localStorage.getItem('wrenfield.collapsedSections')!)).toEqual([sectionId('Design')]);

    await show(<TodayView />);
    const headings = [...container.querySelectorAll('.list-heading')].map((h) => h.textContent);
    expect(headings).toEqual(['Overdue1', 'All-day0', 'Time-blocked1']);
    expect(container.textContent).toContain('Nothing here');
    expect(titles()).toEqual(['Call', 'Sketch']);
    expect(container.querySelector('.project-tag')?.textContent).toBe('Clients / Acme#');
  });
});

describe('UpcomingView', () => {
  const days = () => [...container.querySelectorAll<HTMLElement>('[data-date]')].map((d) => d.dataset.date);

  it('lists four weeks from today and moves its anchor by the month menu and the week bar', async () => {
    await show(<UpcomingView />);
    await perform(() => store.quickAdd('Call Ann', null, due('2025-03-13'), null));
    await perform(() => store.quickAdd('Renew passport', null, due('2025-06-10'), null));
    expect(days()).toHaveLength(28);
    expect(days()[0]).toBe('2025-03-12');
    expect(days().at(-1)).toBe('2025-04-08');
    expect(container.querySelector('[data-date="2025-03-12"]')?.textContent).toMatch(/ · Today · /);
    expect(container.querySelector('[data-date="2025-03-13"]')?.textContent).toMatch(/ · Tomorrow · /);
    expect(container.querySelector('[data-date="2025-03-14"]')?.classList).toContain('list-heading--empty');
    expect(titles()).toEqual(['Call Ann']);
    expect(byLabel('Previous week')).toHaveProperty('disabled', true);

    await click(container.querySelector<HTMLElement>('.month-menu__button'));
    await click(byText('[role="menuitemradio"]', monthYear('2025-05-01')));
    expect(days().at(-1)).toBe('2025-05-04');
    expect(byLabel('Previous week')).toHaveProperty('disabled', false);
    expect(container.querySelector('.month-menu__button')?.textContent).toBe(monthYear('2025-05-01'));

    await click(byText('.week-bar__today', 'Today'));
    const monday = container.querySelector<HTMLElement>('.week-strip__day--past');
    await click(monday);
    expect(container.querySelector('.week-strip__day[aria-pressed="true"]')?.getAttribute('aria-current')).toBe('date');
    expect(days().at(-1)).toBe('2025-04-08');
  });
});

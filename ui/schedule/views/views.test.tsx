// @vitest-environment jsdom
// The task views over the real engine.wasm and the real SQL bridge of the
// devhost: the lists and their orders, completing, reopening and deleting
// from a row, the Completed group's pages, sections folded and kept, the
// project tags, and the Upcoming days with their week bar and month menu.
import { describe, expect, it } from 'vitest';

import type { Due } from '../../core/entities';
import { InboxView, ProjectView, TodayView, UpcomingView } from './index';
import { monthYear } from './localeDates';
import { setUpViews } from './viewTestHarness';

const due = (date: string, time: string | null = null): Due => ({ date, time, recurrence: null });

const views = setUpViews();
const { show, perform, click, byLabel, byText, titles, projectId, sectionId, type, key } = views;
const container = () => views.container;
const store = () => views.store;

describe('InboxView', () => {
  it('lists by due, completes, reopens and deletes from rows, and folds the Completed group', async () => {
    await show(<InboxView />);
    expect(container().textContent).toContain('All clear here');
    await perform(() => store().quickAdd('Undated', null, null, null));
    await perform(() => store().quickAdd('Timed', null, due('2025-03-12', '09:00'), null));
    await perform(() => store().quickAdd('All day', null, due('2025-03-12'), null));
    await perform(() => store().quickAdd('Later', null, due('2025-03-20'), null));
    expect(titles()).toEqual(['All day', 'Timed', 'Later', 'Undated']);
    expect(container().querySelector('.due-chip--today')).not.toBeNull();
    expect(container().textContent).toContain('q add · j/k move');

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
    expect(container().querySelector('.completed-toggle')).toBeNull();

    await click(byLabel('Delete Later'));
    expect(titles()).toEqual(['All day', 'Timed', 'Undated']);
  });

  it('shows completed tasks 20 at a time', async () => {
    await show(<InboxView />);
    for (let n = 0; n < 45; n++) await perform(() => store().quickAdd(`Done ${n}`, null, null, null));
    for (const task of [...store().state.tasks.values()]) await perform(() => store().complete(task.id));
    const completedRows = () => container().querySelectorAll('.task-row--completed').length;
    expect(byText('.completed-toggle', 'Completed · 45')).not.toBeNull();
    expect(completedRows()).toBe(20);
    await click(byText('.show-more', 'Show more'));
    expect(completedRows()).toBe(40);
    await click(byText('.show-more', 'Show more'));
    expect(completedRows()).toBe(45);
    expect(container().querySelector('.show-more')).toBeNull();
  });
});

describe('ProjectView and TodayView', () => {
  it('list sections after unsectioned tasks, keep folded sections, and tag rows outside the project', async () => {
    await show(<InboxView />);
    await perform(() => store().addProject('Work'));
    await perform(() => store().addProject('Clients', projectId('Work')));
    await perform(() => store().addProject('Acme', projectId('Clients')));
    const acme = projectId('Acme');
    await perform(() => store().addSection(acme, 'Design'));
    await perform(() => store().quickAdd('Sketch', acme, due('2025-03-12', '08:00'), sectionId('Design')));
    await perform(() => store().quickAdd('Call', acme, due('2025-03-10'), null));

    await show(<ProjectView projectId={acme} />);
    expect(titles()).toEqual(['Call', 'Sketch']);
    expect(container().querySelector('.project-tag')).toBeNull();
    expect(byLabel('Project view')?.getAttribute('role')).toBe('tablist');

    await click(byLabel('Collapse Design'));
    expect(titles()).toEqual(['Call']);
    expect(byLabel('Expand Design')?.closest('.list-heading')?.textContent).toBe('Design1…');
    expect(JSON.parse(localStorage.getItem('wrenfield.collapsedSections')!)).toEqual([sectionId('Design')]);

    await show(<TodayView />);
    const headings = [...container().querySelectorAll('.list-heading')].map((h) => h.textContent);
    expect(headings).toEqual(['Overdue1', 'All-day0', 'Time-blocked1']);
    expect(container().textContent).toContain('Nothing here');
    expect(titles()).toEqual(['Call', 'Sketch']);
    expect(container().querySelector('.project-tag')?.textContent).toBe('Clients / Acme#');
  });
});

describe('UpcomingView', () => {
  const days = () => [...container().querySelectorAll<HTMLElement>('[data-date]')].map((d) => d.dataset.date);

  it('lists four weeks from today and moves its anchor by the month menu and the week bar', async () => {
    await show(<UpcomingView />);
    await perform(() => store().quickAdd('Call Ann', null, due('2025-03-13'), null));
    await perform(() => store().quickAdd('Renew passport', null, due('2025-06-10'), null));
    expect(days()).toHaveLength(28);
    expect(days()[0]).toBe('2025-03-12');
    expect(days().at(-1)).toBe('2025-04-08');
    expect(container().querySelector('[data-date="2025-03-12"]')?.textContent).toMatch(/ · Today · /);
    expect(container().querySelector('[data-date="2025-03-13"]')?.textContent).toMatch(/ · Tomorrow · /);
    expect(container().querySelector('[data-date="2025-03-14"]')?.classList).toContain('list-heading--empty');
    expect(titles()).toEqual(['Call Ann']);
    expect(byLabel('Previous week')).toHaveProperty('disabled', true);

    await click(container().querySelector<HTMLElement>('.month-menu__button'));
    await click(byText('[role="menuitemradio"]', monthYear('2025-05-01')));
    expect(days().at(-1)).toBe('2025-05-04');
    expect(byLabel('Previous week')).toHaveProperty('disabled', false);
    expect(container().querySelector('.month-menu__button')?.textContent).toBe(monthYear('2025-05-01'));

    await click(byText('.week-bar__today', 'Today'));
    const monday = container().querySelector<HTMLElement>('.week-strip__day--past');
    await click(monday);
    expect(container().querySelector('.week-strip__day[aria-pressed="true"]')?.getAttribute('aria-current')).toBe('date');
    expect(days().at(-1)).toBe('2025-04-08');
  });
});

describe('Add task rows', () => {
  const addOn = async (label: string, lines: readonly string[]) => {
    await click(byLabel(label));
    for (const line of lines) {
      await type(byLabel(label), line);
      await key(byLabel(label), 'Enter');
      expect((byLabel(label) as HTMLInputElement).value, line).toBe('');
    }
    await key(byLabel(label), 'Escape');
    expect(byLabel(label)?.tagName).toBe('BUTTON');
  };
  const task = (title: string) => [...store().state.tasks.values()].find((t) => t.title === title)!;

  it('add under a section to its project, and under an Upcoming day on that day', async () => {
    await show(<InboxView />);
    await perform(() => store().addProject('Work'));
    await perform(() => store().addProject('Home'));
    await perform(() => store().addSection(projectId('Work'), 'Design'));

    await show(<ProjectView projectId={projectId('Work')} />);
    await addOn('Add task to Design', ['Sketch tomorrow', 'Shop #home']);
    expect(task('Sketch')).toMatchObject({ projectId: projectId('Work'), sectionId: sectionId('Design') });
    expect(task('Sketch').due?.date).toBe('2025-03-13');
    expect(task('Shop')).toMatchObject({ projectId: projectId('Home'), sectionId: null });

    await show(<UpcomingView />);
    const day = container().querySelector('[data-date="2025-03-20"]')!.getAttribute('aria-label')!;
    await addOn(`Add task on ${day}`, ['Dentist 4pm', 'Optician tomorrow every week']);
    expect(task('Dentist').due).toMatchObject({ date: '2025-03-20', time: '16:00', recurrence: null });
    expect(task('Optician').due).toMatchObject({ date: '2025-03-20', time: null, recurrence: { unit: 'week' } });
  });
});

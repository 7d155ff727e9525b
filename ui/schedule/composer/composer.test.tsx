// @vitest-environment jsdom
// The quick-add composer over the real engine.wasm and the devhost's SQL
// bridge: what its chips override in the typed line, what a refused line
// keeps, the phrases marked while typing, and its menus' keys.
import { describe, expect, it } from 'vitest';

import { InboxView, ProjectView } from '../views';
import { AddTaskCard } from './AddTaskCard';
import { setUpViews } from '../views/viewTestHarness';

const views = setUpViews();
const { show, perform, click, byLabel, byText, settle, projectId, type, key } = views;

const field = () => byLabel('Task name') as HTMLInputElement;
const chip = (title: string) => document.querySelector<HTMLElement>(`.composer [title="${title}"]`);
// What a chip shows: the choice, after its hidden name.
const shown = (title: string) => chip(title)?.lastElementChild?.textContent;

// Types into a controlled field as the browser would.


async function choose(name: string, item: string) {
  await click(chip(name));
  await click(byText('[role="menuitemradio"]', item));
}

async function submit() {
  await click(byLabel('Add task'));
}

const onlyTask = () => {
  const tasks = [...views.store.state.tasks.values()];
  expect(tasks).toHaveLength(1);
  return tasks[0]!;
};

describe('QuickAddComposer', () => {
  it('adds what the line says, with the chips winning over its phrases, and starts over', async () => {
    await show(<InboxView />);
    await perform(() => views.store.addProject('Home'));
    await perform(() => views.store.addProject('Work'));

    const cases = [
      {
        line: 'Call Ann tomorrow 3pm #home p2',
        chips: async () => {},
        want: { title: 'Call Ann', project: 'Home', due: { date: '2025-03-13', time: '15:00' }, priority: 2 },
      },
      {
        line: 'Water plants #home p3',
        chips: async () => {
          await choose('Choose project', 'Inbox');
          await choose('Choose priority', 'P1');
        },
        want: { title: 'Water plants', project: null, due: null, priority: 1 },
      },
      {
        line: 'Pay bills tomorrow',
        chips: async () => {
          await click(byLabel('Choose due date: Date'));
          await click(byLabel('Thursday 20 March 2025'));
        },
        want: { title: 'Pay bills', project: null, due: { date: '2025-03-20', time: null }, priority: 4 },
      },
      {
        line: 'Plan sprint',
        chips: () => choose('Choose project', 'Work'),
        want: { title: 'Plan sprint', project: 'Work', due: null, priority: 4 },
      },
    ];
    for (const { line, chips, want } of cases) {
      await type(field(), line);
      await chips();
      await submit();
      const added = [...views.store.state.tasks.values()].find((task) => task.title === want.title);
      expect(added, line).toBeDefined();
      expect(added!.projectId, line).toBe(want.project === null ? null : projectId(want.project));
      expect(added!.priority, line).toBe(want.priority);
      expect(added!.due && { date: added!.due.date, time: added!.due.time }, line).toEqual(want.due);
      expect(field().value, line).toBe('');
      expect(shown('Choose priority'), line).toBe('Priority');
      expect(shown('Choose project'), line).toBe('Inbox');
    }
  });

  it("sends a project's line to the project unless the Inbox is chosen, and keeps a refused line", async () => {
    await show(<InboxView />);
    await perform(() => views.store.addProject('Work'));
    await show(<ProjectView projectId={projectId('Work')} />);
    expect(shown('Choose project')).toBe('Work');

    await type(field(), 'p1');
    await choose('Choose priority', 'P2');
    await submit();
    expect(views.store.state.tasks.size).toBe(0);
    expect(field().value).toBe('p1');
    expect(shown('Choose priority')).toBe('P2');

    await type(field(), 'Write report');
    await submit();
    expect(onlyTask().projectId).toBe(projectId('Work'));
  });

  it('marks the phrases it reads while the line is typed, and previews the task', async () => {
    await show(<InboxView />);
    await perform(() => views.store.addProject('Home'));
    await type(field(), 'Call Ann tomorrow 3pm #home p2 #nowhere');
    const marks = [...document.querySelectorAll<HTMLElement>('mark[data-phrase]')].map(
      (mark) => `${mark.dataset.phrase}:${mark.textContent}`,
    );
    expect(marks).toEqual(['date:tomorrow', 'time:3pm', 'project:#home', 'priority:p2']);
    expect(byLabel('Preview')?.textContent).toBe('Call Ann #nowhereTomorrow 15:00P2#Home');
  });

  it('clears on Escape, and adds with the description shown', async () => {
    await show(<InboxView />);
    await type(field(), 'Something tomorrow');
    await choose('Choose priority', 'P3');
    await key(field(), 'Escape');
    expect(field().value).toBe('');
    expect(shown('Choose priority')).toBe('Priority');

    await click(byText('button', 'Add description'));
    expect(byText('button', 'Description')?.title).toBe('Remove description');
    await type(field(), 'Read notes');
    await submit();
    expect(onlyTask().title).toBe('Read notes');
    expect(byText('button', 'Add description')).not.toBeNull();
  });

  it('moves through a menu with the keys, and gives focus back to its chip', async () => {
    await show(<InboxView />);
    await click(chip('Choose priority'));
    const menu = document.querySelector('[role="menu"]')!;
    const focused = () => document.activeElement?.textContent;
    expect(focused()).toBe('None');
    await key(menu, 'ArrowDown');
    expect(focused()).toBe('P1');
    await key(menu, 'End');
    expect(focused()).toBe('None');
    await key(menu, 'ArrowUp');
    expect(focused()).toBe('P3');
    await key(menu, 'Escape');
    await settle();
    expect(document.querySelector('[role="menu"]')).toBeNull();
    expect(document.activeElement).toBe(chip('Choose priority'));
  });
});

describe('AddTaskCard', () => {
  it("adds on the marked range to the chips' project, whatever the line says, until the due is removed", async () => {
    await show(<InboxView />);
    await perform(() => views.store.addProject('Work'));
    const cases = [
      {
        line: 'Review #work',
        remove: false,
        want: { title: 'Review', due: { date: '2025-03-12', time: '14:00', endTime: '15:30' } },
      },
      { line: 'Recap tomorrow', remove: false, want: { title: 'Recap', due: { date: '2025-03-12', time: '14:00' } } },
      { line: 'Retro tomorrow', remove: true, want: { title: 'Retro', due: { date: '2025-03-13', time: null } } },
    ];
    for (const { line, remove, want } of cases) {
      let closed = false;
      await show(
        <>
          <InboxView />
          <AddTaskCard range={{ time: '14:00', endTime: '15:30' }} onClose={() => (closed = true)} />
        </>,
      );
      const card = document.querySelector<HTMLElement>('[role="dialog"][aria-label="Add task"]')!;
      expect(card.querySelector('[title="Choose project"]')?.lastElementChild?.textContent, line).toBe('Inbox');
      await type(card.querySelector('input'), line);
      if (remove) await click(card.querySelector('[aria-label="Remove due date"]'));
      await click(byText('.add-card button', 'Add task'));
      expect(closed, line).toBe(true);
      const added = [...views.store.state.tasks.values()].find((task) => task.title === want.title);
      expect(added, line).toMatchObject({ projectId: null, due: want.due });
    }
  });
});

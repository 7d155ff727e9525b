// @vitest-environment jsdom
// The task editor over the real engine.wasm and the devhost's SQL bridge:
// opened by a double click on a row, it saves only what changed, reads the
// Due text (clearing, refusing, rewriting it from the time fields), holds
// an end time before the start as pending, keeps a refused title in the
// dialog as an unsaved edit, and deletes.
import { act } from 'react';
import { describe, expect, it } from 'vitest';

import type { Due } from '../../core/entities';
import { InboxView } from '../views';
import { setUpViews } from '../views/viewTestHarness';

const views = setUpViews();
const { show, perform, click, byText, settle, type } = views;

const dialog = () => document.querySelector<HTMLElement>('.task-editor');
const fieldOf = (label: string) => {
  const caption = byText('.task-editor label', label);
  return document.getElementById(caption?.getAttribute('for') ?? '') as HTMLInputElement;
};


const openFirstRow = () =>
  act(async () => void document.querySelector('[data-task-row]')!.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));

// Adds one task and opens its editor from its row.
async function editNew(title: string, due: Due | null) {
  await show(<InboxView />);
  await perform(() => views.store.quickAdd(title, null, due, null));
  await openFirstRow();
  expect(document.querySelector('.task-editor')).not.toBeNull();
  return [...views.store.state.tasks.keys()][0]!;
}

const task = (id: string) => views.store.state.tasks.get(id)!;
const save = () => click(byText('.task-editor button', 'Save'));
const editorOpen = () => document.querySelector('.task-editor') !== null;

describe('TaskEditorDialog', () => {
  it('writes nothing for an unchanged task, and clears the due with "none"', async () => {
    const everyMonday = { unit: 'week', interval: 1, weekdays: [1], fromCompletion: false } as const;
    const id = await editNew('Standup', { date: '2025-03-17', time: null, recurrence: everyMonday });
    expect(fieldOf('Due').value).toBe('2025-03-17 every monday');
    expect(document.activeElement).toBe(fieldOf('Title'));
    const before = task(id);
    await save();
    expect(editorOpen()).toBe(false);
    expect(task(id)).toBe(before);

    await openFirstRow();
    await type(fieldOf('Due'), 'none');
    await save();
    expect(task(id).due).toBeNull();
  });

  it('refuses a Due text it cannot read and a blank title, keeping the dialog open', async () => {
    const id = await editNew('Pay rent', null);
    await type(fieldOf('Due'), 'whenever');
    expect(dialog()?.textContent).toContain('Could not understand "whenever"');
    expect(fieldOf('Time').disabled).toBe(true);
    await save();
    expect(editorOpen()).toBe(true);

    await type(fieldOf('Due'), 'tomorrow 9am');
    await type(fieldOf('Title'), '   ');
    await save();
    expect(dialog()?.textContent).toContain('Title is required');
    expect(views.guard.hasFailedSave()).toBe(true);
    expect(task(id).title).toBe('Pay rent');

    await type(fieldOf('Title'), 'Pay the rent');
    await save();
    expect(editorOpen()).toBe(false);
    expect(task(id)).toMatchObject({ title: 'Pay the rent', due: { date: '2025-03-13', time: '09:00' } });
  });

  it('moves the range with its start time and holds an end before the start as pending', async () => {
    const id = await editNew('Review', { date: '2025-03-12', time: '09:00', endTime: '10:30', recurrence: null });
    await type(fieldOf('Time'), '10:00');
    expect(fieldOf('Due').value).toBe('2025-03-12 10:00-11:30');

    await type(fieldOf('End time'), '09:30');
    expect(dialog()?.textContent).toContain('End time must be after the start time');
    await save();
    expect(editorOpen()).toBe(true);
    await act(async () => fieldOf('End time').dispatchEvent(new FocusEvent('focusout', { bubbles: true })));
    expect(fieldOf('End time').value).toBe('11:30');
    await save();
    expect(task(id).due).toMatchObject({ time: '10:00', endTime: '11:30' });
  });

  it('deletes at once, and closes by itself when the task goes', async () => {
    const id = await editNew('Old idea', null);
    await click(byText('.task-editor button', 'Delete'));
    expect(editorOpen()).toBe(false);
    expect(task(id).deleted).toBe(true);

    await perform(() => views.store.quickAdd('Another', null, null, null));
    const other = [...views.store.state.tasks.values()].find((t) => t.title === 'Another')!;
    await openFirstRow();
    await perform(() => views.store.remove(other.id));
    await settle();
    expect(editorOpen()).toBe(false);
  });
});

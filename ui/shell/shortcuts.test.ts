// Which action each key press gives, on each platform and in each context.
import { describe, expect, it } from 'vitest';

import { shortcutFor, type ShortcutAction, type ShortcutContext, type ShortcutKeyEvent } from './shortcuts';

const press = (key: string, mods: Partial<ShortcutKeyEvent> = {}): ShortcutKeyEvent => ({
  key,
  repeat: false,
  ctrlKey: false,
  altKey: false,
  metaKey: false,
  ...mods,
});

// Five rows, the second selected.
const other: ShortcutContext = { platform: 'other', typing: false, dialogOpen: false, dragging: false, selected: 1, count: 5 };
const mac: ShortcutContext = { ...other, platform: 'mac' };
const at = (kind: 'select' | 'edit' | 'complete', index: number): ShortcutAction => ({ kind, index });

describe('shortcutFor', () => {
  it.each<[string, ShortcutKeyEvent, ShortcutContext, ShortcutAction | null]>([
    ['Ctrl+[', press('[', { ctrlKey: true }), other, { kind: 'back' }],
    ['Ctrl+]', press(']', { ctrlKey: true }), other, { kind: 'forward' }],
    ['Alt+Left', press('ArrowLeft', { altKey: true }), other, { kind: 'back' }],
    ['Alt+Right', press('ArrowRight', { altKey: true }), other, { kind: 'forward' }],
    ['Ctrl+Alt+[', press('[', { ctrlKey: true, altKey: true }), other, null],
    ['Cmd+[ elsewhere', press('[', { metaKey: true }), other, null],
    ['Cmd+[ on a Mac', press('[', { metaKey: true }), mac, { kind: 'back' }],
    ['Ctrl+[ on a Mac', press('[', { ctrlKey: true }), mac, null],
    ['Alt+Left on a Mac', press('ArrowLeft', { altKey: true }), mac, null],
    ['Ctrl+[ while typing', press('[', { ctrlKey: true }), { ...other, typing: true }, null],
    ['Ctrl+[ in a dialog', press('[', { ctrlKey: true }), { ...other, dialogOpen: true }, null],
    ['Alt+Left during a drag', press('ArrowLeft', { altKey: true }), { ...other, dragging: true }, null],
    ['a plain [', press('['), other, null],
    ['q', press('q'), other, { kind: 'focusQuickAdd' }],
    ['q in an empty list', press('q'), { ...other, count: 0 }, { kind: 'focusQuickAdd' }],
    ['q while typing', press('q'), { ...other, typing: true }, null],
    ['Q with Shift', press('Q'), other, null],
    ['Ctrl+q', press('q', { ctrlKey: true }), other, null],
    ['j', press('j'), other, at('select', 2)],
    ['Down', press('ArrowDown'), other, at('select', 2)],
    ['j on the last row', press('j'), { ...other, selected: 4 }, at('select', 4)],
    ['j with the selection past the end', press('j'), { ...other, selected: 9 }, at('select', 4)],
    ['j with nothing selected yet', press('j'), { ...other, selected: -1 }, at('select', 0)],
    ['k', press('k'), other, at('select', 0)],
    ['Up on the first row', press('ArrowUp'), { ...other, selected: 0 }, at('select', 0)],
    ['J with Shift', press('J'), other, null],
    ['e', press('e'), other, at('edit', 1)],
    ['x', press('x'), other, at('complete', 1)],
    ['x past the end', press('x'), { ...other, selected: 7 }, at('complete', 4)],
    ['j in an empty list', press('j'), { ...other, count: 0 }, null],
    ['a held j', press('j', { repeat: true }), other, null],
    ['x in a dialog', press('x'), { ...other, dialogOpen: true }, null],
    ['Escape while typing in a dialog during a drag', press('Escape'), { ...other, typing: true, dialogOpen: true, dragging: true }, { kind: 'escape' }],
    ['a held Escape', press('Escape', { repeat: true }), other, null],
  ])('%s', (_, event, context, action) => expect(shortcutFor(context, event)).toEqual(action));
});

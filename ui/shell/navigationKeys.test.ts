// Which key presses step through the history, on each platform.
import { describe, expect, it } from 'vitest';

import { navigationDirectionFor, type NavigationKeyContext, type NavigationKeyEvent } from './navigationKeys';

const press = (key: string, mods: Partial<NavigationKeyEvent> = {}): NavigationKeyEvent => ({
  key,
  repeat: false,
  ctrlKey: false,
  altKey: false,
  metaKey: false,
  ...mods,
});

const other: NavigationKeyContext = { platform: 'other', typing: false, dialogOpen: false, dragging: false };
const mac: NavigationKeyContext = { ...other, platform: 'mac' };

describe('navigation keys', () => {
  it.each<[string, NavigationKeyEvent, NavigationKeyContext, -1 | 1 | null]>([
    ['Ctrl+[', press('[', { ctrlKey: true }), other, -1],
    ['Ctrl+]', press(']', { ctrlKey: true }), other, 1],
    ['Alt+Left', press('ArrowLeft', { altKey: true }), other, -1],
    ['Alt+Right', press('ArrowRight', { altKey: true }), other, 1],
    ['Ctrl+Alt+[', press('[', { ctrlKey: true, altKey: true }), other, null],
    ['Cmd+[ elsewhere', press('[', { metaKey: true }), other, null],
    ['Cmd+[ on a Mac', press('[', { metaKey: true }), mac, -1],
    ['Cmd+] on a Mac', press(']', { metaKey: true }), mac, 1],
    ['Ctrl+[ on a Mac', press('[', { ctrlKey: true }), mac, null],
    ['Alt+Left on a Mac', press('ArrowLeft', { altKey: true }), mac, null],
    ['a held key', press('[', { ctrlKey: true, repeat: true }), other, null],
    ['while typing', press('[', { ctrlKey: true }), { ...other, typing: true }, null],
    ['in a dialog', press('[', { ctrlKey: true }), { ...other, dialogOpen: true }, null],
    ['during a drag', press('ArrowLeft', { altKey: true }), { ...other, dragging: true }, null],
    ['a plain [', press('['), other, null],
  ])('%s', (_, event, context, direction) => expect(navigationDirectionFor(event, context)).toBe(direction));
});

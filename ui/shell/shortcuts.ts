// The window's keyboard shortcuts: which action a key press gives, if any,
// in the order the rules apply.
// - A held key's repeats give nothing; Escape always gives escape.
// - During a drag nothing else acts.
// - Ctrl+[ and Ctrl+] (Cmd on a Mac), and Alt with the Left and Right
//   arrows (not on a Mac), step back and forward unless the user is typing
//   or a dialog is open.
// - Any other key with Ctrl, Alt or Meta, and any key while typing or in a
//   dialog, gives nothing.
// - "q" focuses the quick-add field; with rows in the visible list, "j" or
//   Down and "k" or Up move the selection (held to the list), "e" edits and
//   "x" completes the selected row's task. Letters are case-sensitive, so
//   "J" (with Shift) gives nothing.
import type { PlatformMark } from './platformMark';

export interface ShortcutKeyEvent {
  readonly key: string;
  readonly repeat: boolean;
  readonly ctrlKey: boolean;
  readonly altKey: boolean;
  readonly metaKey: boolean;
}

export interface ShortcutContext {
  readonly platform: PlatformMark;
  readonly typing: boolean;
  readonly dialogOpen: boolean;
  readonly dragging: boolean;
  readonly selected: number; // the selected index in the visible list
  readonly count: number; // the visible list's length
}

export type ShortcutAction =
  | { readonly kind: 'back' | 'forward' | 'focusQuickAdd' | 'escape' }
  | { readonly kind: 'select' | 'edit' | 'complete'; readonly index: number };

type HistoryKind = 'back' | 'forward';

function bracketKind(key: string): HistoryKind | null {
  if (key === '[') return 'back';
  if (key === ']') return 'forward';
  return null;
}

function arrowKind(key: string): HistoryKind | null {
  if (key === 'ArrowLeft') return 'back';
  if (key === 'ArrowRight') return 'forward';
  return null;
}

function historyKeyOf(event: ShortcutKeyEvent, platform: PlatformMark): HistoryKind | null {
  const { ctrlKey: ctrl, altKey: alt, metaKey: meta } = event;
  if (platform === 'mac') return meta && !ctrl && !alt ? bracketKind(event.key) : null;
  if (ctrl && !alt && !meta) return bracketKind(event.key);
  if (alt && !ctrl && !meta) return arrowKind(event.key);
  return null;
}

const clamp = (value: number, low: number, high: number) => Math.max(low, Math.min(value, high));

function listAction(key: string, selected: number, count: number): ShortcutAction | null {
  const current = clamp(selected, 0, count - 1);
  switch (key) {
    case 'j':
    case 'ArrowDown':
      return { kind: 'select', index: selected < 0 ? 0 : clamp(current + 1, 0, count - 1) };
    case 'k':
    case 'ArrowUp':
      return { kind: 'select', index: clamp(current - 1, 0, count - 1) };
    case 'e':
      return { kind: 'edit', index: current };
    case 'x':
      return { kind: 'complete', index: current };
    default:
      return null;
  }
}

export function shortcutFor(context: ShortcutContext, event: ShortcutKeyEvent): ShortcutAction | null {
  if (event.repeat) return null;
  if (event.key === 'Escape') return { kind: 'escape' };
  if (context.dragging) return null;
  const history = historyKeyOf(event, context.platform);
  if (history !== null) return context.typing || context.dialogOpen ? null : { kind: history };
  if (event.ctrlKey || event.altKey || event.metaKey || context.typing || context.dialogOpen) return null;
  if (event.key === 'q') return { kind: 'focusQuickAdd' };
  if (context.count === 0) return null;
  return listAction(event.key, context.selected, context.count);
}

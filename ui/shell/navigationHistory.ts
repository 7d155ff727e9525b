// The back/forward history of the main area: every view shown, in order,
// and the position of the current one. It starts on Today, has no length
// limit and lives only as long as the window. Values are immutable; each
// operation answers a new history (or the same one when nothing changes).
//
// Entries whose subject has gone (a deleted project, a page no longer live)
// stay in the list; stepping skips them, so they come back to life if their
// subject does.
import { kTodayView, sameView, type ViewRef } from './viewRef';

export interface NavigationHistory {
  readonly stack: readonly ViewRef[];
  readonly index: number;
}

export type Direction = -1 | 1;

export const startHistory = (): NavigationHistory => ({ stack: [kTodayView], index: 0 });

export function currentView(history: NavigationHistory): ViewRef {
  return history.stack[history.index] ?? kTodayView;
}

// Drops the entries after the current one and appends the view, unless it
// is the view already current.
export function push(history: NavigationHistory, view: ViewRef): NavigationHistory {
  if (sameView(currentView(history), view)) return history;
  const stack = [...history.stack.slice(0, history.index + 1), view];
  return { stack, index: stack.length - 1 };
}

// The position of the first entry in that direction for which `valid`
// holds, or null when there is none.
export function nearest(
  history: NavigationHistory,
  direction: Direction,
  valid: (view: ViewRef) => boolean,
): number | null {
  for (let at = history.index + direction; at >= 0 && at < history.stack.length; at += direction) {
    const view = history.stack[at];
    if (view && valid(view)) return at;
  }
  return null;
}

// The history moved to the entry at `index`; the list is kept whole.
export function moveTo(history: NavigationHistory, index: number): NavigationHistory {
  if (index < 0 || index >= history.stack.length || index === history.index) return history;
  return { stack: history.stack, index };
}

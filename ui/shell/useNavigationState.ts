// The shell's navigation state: the history, the number of the current
// visit (each go or step is a new one, so the view shown starts afresh
// even when it is the same view again) and a pending request to focus the
// quick-add field, which belongs to the visit it was made for.
import { useCallback, useRef, useState } from 'react';

import { currentView, moveTo, nearest, push, startHistory, type Direction } from './navigationHistory';
import type { NavigationHistory } from './navigationHistory';
import { kInboxView, type ViewRef } from './viewRef';

// A new object for every request, so that asking twice is noticed.
export interface QuickAddRequest {
  readonly visit: number;
}

interface NavigationState {
  readonly history: NavigationHistory;
  readonly visit: number;
  readonly quickAddRequest: QuickAddRequest | null;
}

export interface NavigationControls {
  readonly view: ViewRef;
  readonly visit: number;
  // The latest request to focus the quick-add field, if any.
  readonly quickAddRequest: QuickAddRequest | null;
  readonly canGoBack: boolean;
  readonly canGoForward: boolean;
  go(view: ViewRef): void;
  step(direction: Direction): void;
  focusQuickAdd(): void;
}

const kStart: NavigationState = { history: startHistory(), visit: 0, quickAddRequest: null };

const visited = (state: NavigationState, history: NavigationHistory, focusQuickAdd = false): NavigationState => ({
  history,
  visit: state.visit + 1,
  quickAddRequest: focusQuickAdd ? { visit: state.visit + 1 } : null,
});

// `valid` tells which history entries can be stepped to; `shown` is the
// view the main area shows now.
export function useNavigationState(valid: (view: ViewRef) => boolean, shown: (view: ViewRef) => ViewRef): NavigationControls {
  const [state, setState] = useState(kStart);
  const validRef = useRef(valid);
  validRef.current = valid;

  const go = useCallback((view: ViewRef) => setState((s) => visited(s, push(s.history, view))), []);

  const step = useCallback(
    (direction: Direction) =>
      setState((s) => {
        const at = nearest(s.history, direction, validRef.current);
        return at === null ? s : visited(s, moveTo(s.history, at));
      }),
    [],
  );

  // A page has no quick-add field: the Inbox's takes the focus instead.
  const shownRef = useRef(shown);
  shownRef.current = shown;
  const focusQuickAdd = useCallback(
    () =>
      setState((s) => {
        if (shownRef.current(currentView(s.history)).kind === 'page') return visited(s, push(s.history, kInboxView), true);
        return { ...s, quickAddRequest: { visit: s.visit } };
      }),
    [],
  );

  return {
    view: currentView(state.history),
    visit: state.visit,
    quickAddRequest: state.quickAddRequest,
    canGoBack: nearest(state.history, -1, valid) !== null,
    canGoForward: nearest(state.history, 1, valid) !== null,
    go,
    step,
    focusQuickAdd,
  };
}

// The window's one key handler: a key press that reaches the window (after
// the elements on its way had their turn) becomes the action shortcutFor
// gives, if any, and the handler carries it out. Escape closes the task
// editor, or else takes the focus from the focused element, unless an
// element already handled it; the dialogs, menus and pickers handle their
// own Escape before it gets here.
import { useEffect, useRef } from 'react';

import { isDragging, isTyping } from './keyContext';
import { shortcutFor, type ShortcutAction } from './shortcuts';

export interface ShortcutTargets {
  back(): void;
  forward(): void;
  focusQuickAdd(): void;
  selectedIndex: number;
  visible: readonly string[];
  select(index: number): void;
  edit(taskId: string): void;
  complete(taskId: string): void;
  editorOpen: boolean;
  closeEditor(): void;
}

// An open dialog (modal or a popup such as the date picker or the add card)
// or menu keeps the single-key shortcuts and the history keys out.
const dialogOpen = () => document.querySelector('[role="dialog"], [role="alertdialog"], [role="menu"]') !== null;

function perform(action: ShortcutAction, targets: ShortcutTargets, handledBefore: boolean): void {
  switch (action.kind) {
    case 'back':
      return targets.back();
    case 'forward':
      return targets.forward();
    case 'focusQuickAdd':
      return targets.focusQuickAdd();
    case 'select': {
      targets.select(action.index);
      const id = targets.visible[action.index];
      requestAnimationFrame(() =>
        document.querySelector(`[data-task-row="${CSS.escape(id ?? '')}"]`)?.scrollIntoView({ block: 'nearest' }),
      );
      return;
    }
    case 'edit':
    case 'complete': {
      const id = targets.visible[action.index];
      if (id !== undefined) (action.kind === 'edit' ? targets.edit : targets.complete)(id);
      return;
    }
    case 'escape':
      if (handledBefore) return;
      if (targets.editorOpen) return targets.closeEditor();
      if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
      return;
  }
}

export function useShortcuts(targets: ShortcutTargets): void {
  const latest = useRef(targets);
  latest.current = targets;
  useEffect(() => {
    // Marked on the document root at start-up.
    const platform = document.documentElement.dataset.platform === 'mac' ? 'mac' : 'other';
    const onKeyDown = (event: KeyboardEvent) => {
      const now = latest.current;
      const action = shortcutFor(
        {
          platform,
          typing: isTyping(document.activeElement),
          dialogOpen: dialogOpen(),
          dragging: isDragging(document.body),
          selected: now.selectedIndex,
          count: now.visible.length,
        },
        event,
      );
      if (action === null) return;
      const handledBefore = event.defaultPrevented;
      event.preventDefault();
      perform(action, now, handledBefore);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, []);
}

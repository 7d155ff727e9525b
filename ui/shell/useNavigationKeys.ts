// The window's history keys: once a key press has reached the window, a
// back or forward key steps through the history and its default action is
// prevented.
import { useEffect } from 'react';

import { isDragging, isTyping } from './keyContext';
import type { Direction } from './navigationHistory';
import { navigationDirectionFor } from './navigationKeys';

// An open dialog (modal or a popup such as the date picker or the add card)
// or menu keeps the history keys out.
const dialogOpen = () => document.querySelector('[role="dialog"], [role="alertdialog"], [role="menu"]') !== null;

export function useNavigationKeys(step: (direction: Direction) => void): void {
  useEffect(() => {
    // Marked on the document root at start-up.
    const platform = document.documentElement.dataset.platform === 'mac' ? 'mac' : 'other';
    const onKeyDown = (event: KeyboardEvent) => {
      const direction = navigationDirectionFor(event, {
        platform,
        typing: isTyping(document.activeElement),
        dialogOpen: dialogOpen(),
        dragging: isDragging(document.body),
      });
      if (direction === null) return;
      event.preventDefault();
      step(direction);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [step]);
}

// Holds the window's close request back until the SaveGuard has flushed the
// editors' pending saves (for at most its timeout), then asks the host to
// destroy the window, which ends the program. Page thread only.

import { invoke as hostInvoke, type Invoke } from '../core/hostBridge';
import { onHostEvent } from '../core/hostEvents';
import type { SaveGuard } from './saveGuard';

// Answers every close request of the window; returns the unsubscribe.
export function registerCloseHandler(guard: SaveGuard, invoke: Invoke = hostInvoke): () => void {
  let closing = false;
  return onHostEvent('close-requested', () => {
    if (closing) return;
    closing = true;
    guard
      .flushAll()
      .then(() => invoke('window.destroy'))
      .catch((error: unknown) => {
        // The window stays open; the next close request tries again.
        closing = false;
        console.error('wrenfield: the window could not be closed:', error);
      });
  });
}

// Holds the window's close request back until pending saves are written,
// for at most kCloseFlushLimitMs, then asks the host to destroy the window
// (which ends the program). Editors with unsaved work register a flusher.
// Page thread only.

import { invoke as hostInvoke, type Invoke } from '../core/hostBridge';
import { onHostEvent } from '../core/hostEvents';

export const kCloseFlushLimitMs = 2000;

// Writes pending work; a failure is the flusher's own to report.
export type Flusher = () => Promise<void>;

const flushers = new Set<Flusher>();

// Returns the function that removes the flusher again.
export function registerFlusher(flush: Flusher): () => void {
  flushers.add(flush);
  return () => flushers.delete(flush);
}

async function flushWithinLimit(): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const limit = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, kCloseFlushLimitMs);
  });
  const flushed = Promise.allSettled([...flushers].map((flush) => Promise.resolve().then(flush)));
  try {
    await Promise.race([flushed, limit]);
  } finally {
    clearTimeout(timer);
  }
}

// Answers every close request of the window; returns the unsubscribe.
export function registerCloseHandler(invoke: Invoke = hostInvoke): () => void {
  let closing = false;
  return onHostEvent('close-requested', () => {
    if (closing) return;
    closing = true;
    flushWithinLimit()
      .then(() => invoke('window.destroy'))
      .catch((error: unknown) => {
        // The window stays open; the next close request tries again.
        closing = false;
        console.error('wrenfield: the window could not be closed:', error);
      });
  });
}

// SaveGuard: the one place that knows whether any editor holds edits that
// did not reach the store. Navigation goes through `leave`, which asks the
// user before dropping them; closing the window goes through `flushAll`,
// which starts every pending save and waits (bounded) for the saves in
// flight. One instance serves the whole UI.

export interface GuardedEditor {
  // Its last save failed, and its edits are not stored.
  failed(): boolean;
  // Drops the unsaved edits.
  discard(): void;
  // Starts saving whatever is pending now.
  flush(): void;
}

// Shows the question; calls `proceed` only when the user chooses to discard.
export type DiscardAsker = (proceed: () => void) => void;

export type FlushOutcome = 'saved' | 'timeout';

export const kFlushTimeoutMs = 2000;

export class SaveGuard {
  private readonly editors = new Set<GuardedEditor>();
  private readonly inFlight = new Set<Promise<unknown>>();
  private asker: DiscardAsker | null = null;

  register(editor: GuardedEditor): () => void {
    this.editors.add(editor);
    return () => this.editors.delete(editor);
  }

  trackSave<T>(save: Promise<T>): Promise<T> {
    this.inFlight.add(save);
    const settle = () => this.inFlight.delete(save);
    save.then(settle, settle);
    return save;
  }

  setAsk(asker: DiscardAsker): () => void {
    this.asker = asker;
    return () => {
      if (this.asker === asker) this.asker = null;
    };
  }

  hasFailedSave(): boolean {
    for (const editor of this.editors) if (editor.failed()) return true;
    return false;
  }

  leave(action: () => void): void {
    if (this.asker === null || !this.hasFailedSave()) {
      action();
      return;
    }
    this.asker(() => {
      for (const editor of [...this.editors]) if (editor.failed()) editor.discard();
      action();
    });
  }

  async flushAll(timeoutMs = kFlushTimeoutMs): Promise<FlushOutcome> {
    for (const editor of [...this.editors]) {
      try {
        editor.flush();
      } catch {
        // One editor that cannot flush must not keep the others from it.
      }
    }
    if (this.inFlight.size === 0) return 'saved';
    let timer: ReturnType<typeof setTimeout> | undefined;
    const timeout = new Promise<FlushOutcome>((resolve) => {
      timer = setTimeout(() => resolve('timeout'), timeoutMs);
    });
    const settled = Promise.allSettled([...this.inFlight]).then((): FlushOutcome => 'saved');
    try {
      return await Promise.race([settled, timeout]);
    } finally {
      clearTimeout(timer);
    }
  }
}

// The provider's seams: the device clock, the sync runner, the reminder
// scheduler and the window's focus and visibility signals, each with the
// default the app uses (the real clock and window; do-nothing sync and
// reminders until those are built). Tests replace them.

import type { ChangeLog } from './changeLog';
import type { StateSnapshot } from './entities';
import { onHostEvent } from './hostEvents';

// The midnight refresh waits this long past midnight, so the clock has
// surely moved to the new day.
export const kAfterMidnightMs = 1000;

// The device's clock: "today" and typed dates are read from it.
export interface DeviceClock {
  nowMs(): number;
}

export const systemClock: DeviceClock = { nowMs: () => Date.now() };

// The local calendar date of an instant, YYYY-MM-DD.
export function localDateText(ms: number): string {
  const date = new Date(ms);
  const two = (n: number) => String(n).padStart(2, '0');
  return `${String(date.getFullYear()).padStart(4, '0')}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
}

// How long from `ms` until the refresh after the next local midnight.
export function msUntilMidnightRefresh(ms: number): number {
  const date = new Date(ms);
  const nextMidnight = new Date(date.getFullYear(), date.getMonth(), date.getDate() + 1).getTime();
  return nextMidnight - ms + kAfterMidnightMs;
}

// What the provider needs of the sync runner.
export interface SyncRunner {
  // A run 2 s after the last trigger.
  trigger(): void;
  // A run now (or right after the one in progress); manual when the user asked.
  runNow(manual: boolean): void;
  // Disarms a pending trigger; a run in progress goes on.
  cancel(): void;
}

// What the provider lends the sync runner's run body.
export interface SyncHooks {
  // The open log, or null before opening has succeeded.
  log(): ChangeLog | null;
  refresh(): Promise<void>;
  setSyncing(syncing: boolean): void;
  setMessage(text: string | null): void;
  // Whether a full resync was asked for; clears the request.
  takeFullResync(): boolean;
}

export type SyncRunnerFactory = (hooks: SyncHooks) => SyncRunner;

// What the provider needs of the reminder scheduler.
export interface ReminderScheduler {
  // Re-plans against a new snapshot.
  apply(state: StateSnapshot): Promise<void>;
  // Re-plans against the latest snapshot and the current time.
  reconcile(): void;
  stop(): void;
}

export type ReminderSchedulerFactory = () => ReminderScheduler;

export const noSyncRunner: SyncRunnerFactory = () => ({ trigger() {}, runNow() {}, cancel() {} });
export const noReminderScheduler: ReminderSchedulerFactory = () => ({ apply: async () => {}, reconcile() {}, stop() {} });

// The window's focus and visibility, as the provider listens to them; each
// returns the function that stops listening.
export interface WindowSignals {
  onFocus(listener: () => void): () => void;
  onVisible(listener: () => void): () => void;
}

// In the app the host tells the page when its window gains focus; in a
// browser tab the window's own focus event does.
export const pageWindowSignals: WindowSignals = {
  onFocus(listener) {
    if (window.webkit?.messageHandlers?.wrenfield) {
      return onHostEvent('focus-changed', ({ focused }) => focused && listener());
    }
    window.addEventListener('focus', listener);
    return () => window.removeEventListener('focus', listener);
  },
  onVisible(listener) {
    const onChange = () => document.visibilityState === 'visible' && listener();
    document.addEventListener('visibilitychange', onChange);
    return () => document.removeEventListener('visibilitychange', onChange);
  },
};

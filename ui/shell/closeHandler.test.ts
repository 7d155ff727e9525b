// The held-back close and the SaveGuard it flushes: every editor flushed,
// the saves in flight awaited for at most the timeout, then window.destroy.
// The host side is a recording invoke, since no window can open in the unit
// tests; the timers are vitest's fake ones.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import type { Invoke } from '../core/hostBridge';
import { dispatchHostEvent } from '../core/hostEvents';
import { registerCloseHandler } from './closeHandler';
import { kFlushTimeoutMs, SaveGuard, type GuardedEditor } from './saveGuard';

const cleanups: Array<() => void> = [];
let commands: string[];
let destroyFails: boolean;
let guard: SaveGuard;

const recordingInvoke = (async (command: string) => {
  commands.push(command);
  if (destroyFails) throw new Error('window is gone');
  return null;
}) as Invoke;

beforeEach(() => {
  vi.useFakeTimers();
  commands = [];
  destroyFails = false;
  guard = new SaveGuard();
  cleanups.push(registerCloseHandler(guard, recordingInvoke));
});

afterEach(() => {
  cleanups.splice(0).forEach((cleanup) => cleanup());
  vi.useRealTimers();
  vi.restoreAllMocks();
});

// An editor whose flush starts a save that settles after `ms` (never when null).
function editor(ms: number | null, log: string[], name: string, options: { failed?: boolean; throws?: boolean } = {}) {
  const it: GuardedEditor = {
    failed: () => options.failed ?? false,
    discard: () => log.push(`${name} discarded`),
    flush: () => {
      if (options.throws) throw new Error('cannot flush');
      log.push(`${name} flushed`);
      if (ms === null) void guard.trackSave(new Promise(() => {}));
      else void guard.trackSave(new Promise<void>((resolve) => setTimeout(() => (log.push(`${name} saved`), resolve()), ms)));
    },
  };
  cleanups.push(guard.register(it));
  return it;
}

describe('registerCloseHandler', () => {
  it('destroys the window only after every save started by the flush has settled', async () => {
    const log: string[] = [];
    editor(500, log, 'slow');
    editor(0, log, 'quick');
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(499);
    expect(log).toEqual(['slow flushed', 'quick flushed', 'quick saved']);
    expect(commands).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(commands).toEqual(['window.destroy']);
  });

  it('stops waiting for a save that hangs once the timeout has passed', async () => {
    editor(null, [], 'stuck');
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(kFlushTimeoutMs - 1);
    expect(commands).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(commands).toEqual(['window.destroy']);
  });

  it('closes even when an editor throws, after flushing the others', async () => {
    const log: string[] = [];
    editor(0, log, 'broken', { throws: true });
    editor(0, log, 'fine');
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toEqual(['fine flushed', 'fine saved']);
    expect(commands).toEqual(['window.destroy']);
  });

  it('destroys once for repeated requests, and retries after a failed destroy', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    destroyFails = true;
    dispatchHostEvent('close-requested', undefined);
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(0);
    expect(commands).toEqual(['window.destroy']);
    destroyFails = false;
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(0);
    expect(commands).toEqual(['window.destroy', 'window.destroy']);
  });
});

describe('SaveGuard.leave', () => {
  it('runs the action at once without a failed editor or without an asker', () => {
    const ran: string[] = [];
    editor(0, [], 'clean');
    guard.leave(() => ran.push('clean'));
    const clear = guard.setAsk(() => ran.push('asked'));
    guard.leave(() => ran.push('with asker'));
    clear();
    editor(0, [], 'failed', { failed: true });
    guard.leave(() => ran.push('no asker'));
    expect(ran).toEqual(['clean', 'with asker', 'no asker']);
  });

  it('asks with a failed save; discarding drops only the failed edits, then navigates', () => {
    const log: string[] = [];
    editor(0, log, 'clean');
    editor(0, log, 'failed', { failed: true });
    let proceed: (() => void) | null = null;
    guard.setAsk((next) => (proceed = next));
    guard.leave(() => log.push('navigated'));
    expect(log).toEqual([]);
    proceed!();
    expect(log).toEqual(['failed discarded', 'navigated']);
  });

  it('clears the asker only when it is still the one set', () => {
    const asked: string[] = [];
    editor(0, [], 'failed', { failed: true });
    const clearFirst = guard.setAsk(() => asked.push('first'));
    guard.setAsk(() => asked.push('second'));
    clearFirst();
    guard.leave(() => asked.push('navigated'));
    expect(asked).toEqual(['second']);
  });
});

describe('dispatchHostEvent', () => {
  it('tells the host whether the page listens, so a page without a close handler closes at once', () => {
    expect(dispatchHostEvent('close-requested', undefined)).toBe(true);
    cleanups.splice(0).forEach((cleanup) => cleanup());
    expect(dispatchHostEvent('close-requested', undefined)).toBe(false);
  });
});

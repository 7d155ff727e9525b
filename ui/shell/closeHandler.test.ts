// The held-back close: flushers first, for at most the limit, then
// window.destroy. The host side is a recording invoke, since no window can
// open in the unit tests; the timers are vitest's fake ones.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import type { Invoke } from '../core/hostBridge';
import { dispatchHostEvent } from '../core/hostEvents';
import { kCloseFlushLimitMs, registerCloseHandler, registerFlusher } from './closeHandler';

const cleanups: Array<() => void> = [];
let commands: string[];
let destroyFails: boolean;

const recordingInvoke = (async (command: string) => {
  commands.push(command);
  if (destroyFails) throw new Error('window is gone');
  return null;
}) as Invoke;

beforeEach(() => {
  vi.useFakeTimers();
  commands = [];
  destroyFails = false;
  cleanups.push(registerCloseHandler(recordingInvoke));
});

afterEach(() => {
  cleanups.splice(0).forEach((cleanup) => cleanup());
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function flusher(settle: (done: () => void, fail: (e: Error) => void) => void) {
  const log: string[] = [];
  cleanups.push(
    registerFlusher(
      () =>
        new Promise<void>((resolve, reject) =>
          settle(
            () => (log.push('flushed'), resolve()),
            (e) => (log.push('failed'), reject(e)),
          ),
        ),
    ),
  );
  return log;
}

describe('registerCloseHandler', () => {
  it('destroys the window only after every flusher has finished', async () => {
    const slow = flusher((done) => setTimeout(done, 500));
    const quick = flusher((done) => done());
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(499);
    expect(quick).toEqual(['flushed']);
    expect(commands).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(slow).toEqual(['flushed']);
    expect(commands).toEqual(['window.destroy']);
  });

  it('stops waiting for a flusher that hangs once the limit has passed', async () => {
    flusher(() => {});
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(kCloseFlushLimitMs - 1);
    expect(commands).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(commands).toEqual(['window.destroy']);
  });

  it('closes even when a flusher fails or throws', async () => {
    flusher((_done, fail) => fail(new Error('disk full')));
    cleanups.push(
      registerFlusher(() => {
        throw new Error('thrown');
      }),
    );
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(0);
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

  it('leaves out a flusher that was removed', async () => {
    const log = flusher((done) => done());
    cleanups.pop()?.();
    dispatchHostEvent('close-requested', undefined);
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toEqual([]);
    expect(commands).toEqual(['window.destroy']);
  });
});

describe('dispatchHostEvent', () => {
  it('tells the host whether the page listens, so a page without a close handler closes at once', () => {
    expect(dispatchHostEvent('close-requested', undefined)).toBe(true);
    cleanups.splice(0).forEach((cleanup) => cleanup());
    expect(dispatchHostEvent('close-requested', undefined)).toBe(false);
  });
});

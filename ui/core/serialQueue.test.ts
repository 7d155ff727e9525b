import { describe, expect, it } from 'vitest';

import { SerialQueue } from './serialQueue';

// A promise with its resolve at hand, to end a job when the test says so.
function gate(): { promise: Promise<void>; open: () => void } {
  let open!: () => void;
  const promise = new Promise<void>((resolve) => (open = resolve));
  return { promise, open };
}

describe('SerialQueue', () => {
  it('starts each job only after the one before it has finished, in the order given', async () => {
    const queue = new SerialQueue();
    const events: string[] = [];
    const first = gate();
    const results = [
      queue.run(async () => {
        events.push('start 1');
        await first.promise;
        events.push('end 1');
        return 1;
      }),
      queue.run(() => {
        events.push('start 2');
        return 2;
      }),
      queue.run(async () => {
        events.push('start 3');
        return 3;
      }),
    ];
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(events).toEqual(['start 1']);
    first.open();
    expect(await Promise.all(results)).toEqual([1, 2, 3]);
    expect(events).toEqual(['start 1', 'end 1', 'start 2', 'start 3']);
  });

  it('hands a failure only to the caller of the failed job and carries on', async () => {
    const queue = new SerialQueue();
    const rejected = queue.run(async () => {
      throw new Error('disk full');
    });
    const thrown = queue.run(() => {
      throw new Error('not even started');
    });
    const after = queue.run(async () => 'still running');
    await expect(rejected).rejects.toThrow('disk full');
    await expect(thrown).rejects.toThrow('not even started');
    await expect(after).resolves.toBe('still running');
  });
});

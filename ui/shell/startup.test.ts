// What the first screen and the start-up line make of the database round
// trip, and the platform mark. The bridge is a stand-in here; the real
// round trip runs end to end against the devhost.
import { describe, expect, it } from 'vitest';

import type { Invoke } from '../core/hostBridge';
import { probeDatabase, probeText } from './databaseProbe';
import { platformOf } from './platformMark';
import { readyLine } from './startupLog';

const replying =
  (reply: (command: string) => unknown): Invoke =>
  async <T,>(command: string) =>
    reply(command) as T;

describe('the database round trip at start', () => {
  it('reports the SQLite version when the row comes back', async () => {
    const outcome = await probeDatabase(replying((c) => (c === 'db_first' ? { at: 'x', sqlite: '3.50.4' } : null)));
    expect(probeText(outcome)).toBe('Database round trip ok (SQLite 3.50.4)');
    expect(readyLine('0.1.1', outcome)).toBe('wrenfield: ready engine=0.1.1 db=ok');
  });

  it('reports the host error string when a command is refused', async () => {
    const outcome = await probeDatabase(
      replying((c) => {
        if (c === 'db_exec') throw 'attempt to write a readonly database';
        return null;
      }),
    );
    expect(probeText(outcome)).toBe('attempt to write a readonly database');
    expect(readyLine('0.1.1', outcome)).toBe('wrenfield: ready engine=0.1.1 db=error: attempt to write a readonly database');
  });

  it('reports a missing row as an error', async () => {
    const outcome = await probeDatabase(replying(() => null));
    expect(outcome.ok).toBe(false);
  });
});

describe('platformOf', () => {
  it.each([
    [{ userAgentData: { platform: 'macOS' }, platform: '' }, 'mac'],
    [{ platform: 'MacIntel' }, 'mac'],
    [{ userAgentData: { platform: '' }, platform: 'MacIntel' }, 'mac'],
    [{ userAgentData: { platform: 'Linux' }, platform: 'Linux x86_64' }, 'other'],
    [{ platform: 'Win32' }, 'other'],
    [{ platform: '' }, 'other'],
  ])('%o is %s', (nav, mark) => {
    expect(platformOf(nav)).toBe(mark);
  });
});

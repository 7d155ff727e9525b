// The start-up lines the app's smoke test and start-up benchmark read from
// the console (the host copies console messages to its standard output).

import type { ProbeOutcome } from './databaseProbe';

export function readyLine(engineVersion: string, probe: ProbeOutcome): string {
  const db = probe.ok ? 'ok' : `error: ${probe.message}`;
  return `wrenfield: ready engine=${engineVersion} db=${db}`;
}

// Epoch milliseconds of the first painted frame.
export function logFirstFrame(): void {
  console.log(`wrenfield: first-frame ${Math.round(performance.timeOrigin + performance.now())}`);
}

// A real round trip through the host's SQL bridge at start: write a row into
// a temporary table and read it back with SQLite's version and the number of
// tables in the database file (so the file itself is read, too). The outcome is a
// value; nothing here throws.

import { toError, type Invoke } from '../core/hostBridge';

const kWriteProbe =
  "CREATE TEMP TABLE IF NOT EXISTS bridge_probe(at TEXT); DELETE FROM bridge_probe; INSERT INTO bridge_probe VALUES (strftime('%Y-%m-%dT%H:%M:%fZ','now'))";
const kReadProbe =
  'SELECT at, sqlite_version() AS sqlite, (SELECT count(*) FROM main.sqlite_master) AS tables FROM bridge_probe';

export type ProbeOutcome = { ok: true; sqlite: string } | { ok: false; message: string };

export async function probeDatabase(invoke: Invoke): Promise<ProbeOutcome> {
  try {
    await invoke('db_exec', { sql: kWriteProbe });
    const row = await invoke<{ at: string; sqlite: string } | null>('db_first', { sql: kReadProbe, params: [] });
    if (row === null) return { ok: false, message: 'The probe row was not read back' };
    return { ok: true, sqlite: row.sqlite };
  } catch (error) {
    return { ok: false, message: toError(error).message };
  }
}

export function probeText(outcome: ProbeOutcome): string {
  return outcome.ok ? `Database round trip ok (SQLite ${outcome.sqlite})` : outcome.message;
}

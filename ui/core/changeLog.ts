// ChangeLog: the durable form of the user's data, an append-only table of
// field-level changes in wrenfield.db, and the small `meta` table beside it.
// It owns the schema and every statement run against them.
//
// Writes (append, markSynced, pruneSuperseded, setCursor, resetSync,
// setMeta) run on the log's own queue, one at a time. Reads go straight to
// the connection, so a read made while a queued write is open may see that
// write's rows early; callers that need a consistent view read after their
// own write has finished, or use allText, which waits its turn in the queue.
//
// Rows come back in storage (rowid) order, not HLC order. A stored
// value_json that is not JSON text (written by something other than this
// log) cannot be read back as a change: reads skip such rows, leave them in
// the file as they are, and say how many they skipped in one console
// warning, so one bad row never locks the user out of the rest.
//
// Opened once per start by the data provider; lives as long as the page.

// The schema, run as one batch at every open; the seed tool and the
// durability test make their databases from the same file.
import kSchema from './changeLogSchema.sql?raw';
import type { DatabaseAdapter, SqlRow } from './databaseAdapter';
import type { Engine } from './engine';
import type { Change } from './entities';
import { toError } from './hostBridge';
import type { LogSource } from './logStream';
import { SerialQueue } from './serialQueue';

// Changes go in as multi-row inserts, so an operation's append costs three
// bridge calls (begin, insert, commit) rather than one per change; a long
// list (a sync batch) is cut into statements well within SQLite's limit of
// bound parameters (32766).
const kChangesPerInsert = 1000;
const kInsertChanges = 'INSERT OR IGNORE INTO changes (hlc, entity, id, field, value_json) VALUES ';
const kChangePlaceholders = '(?, ?, ?, ?, ?)';
// In the order the engine's row reader takes them fastest.
const kChangeColumns = 'hlc, entity, id, field, value_json';
const kLoadRows = `SELECT ${kChangeColumns} FROM changes ORDER BY rowid`;
const kPageContentRows = `SELECT ${kChangeColumns}, synced FROM changes WHERE entity = 'page' AND field = 'content'`;

const kCursorKey = 'cursor';

// The whole log as the JSON text of db_all's rows {hlc, entity, id, field,
// value_json}, with the number of appends it reflects.
export interface LogText {
  readonly rowsText: string;
  readonly version: number;
}

// The same as UTF-8 bytes, as the host's log stream delivers them.
export interface LogBytes {
  readonly rowsBytes: Uint8Array;
  readonly version: number;
}

interface ChangeRow extends SqlRow {
  hlc: string;
  entity: Change['entity'];
  id: string;
  field: string;
  value_json: string | null;
}

export class ChangeLog {
  private readonly writes = new SerialQueue();
  private appendsFinished = 0;

  private constructor(
    private readonly db: DatabaseAdapter,
    private readonly engine: Engine,
  ) {}

  // Opens the log, creating the schema when the file has none. The engine
  // decides which page contents pruning may delete.
  static async open(db: DatabaseAdapter, engine: Engine): Promise<ChangeLog> {
    await db.execAsync(kSchema);
    return new ChangeLog(db, engine);
  }

  // The number of append attempts finished since this log was opened,
  // successful or not: the store's cache is current while it reflects this.
  get version(): number {
    return this.appendsFinished;
  }

  // Stores the changes in one transaction, in list order; a change whose hlc
  // is already stored is skipped and its row kept as it was. A change without
  // an hlc fails the whole list.
  append(changes: readonly Change[]): Promise<void> {
    return this.writes.run(async () => {
      try {
        await this.db.withTransactionAsync(async () => {
          if (changes.some((change) => typeof change.hlc !== 'string' || change.hlc === '')) {
            throw new Error('Change is missing an hlc');
          }
          for (let start = 0; start < changes.length; start += kChangesPerInsert) {
            const rows = changes.slice(start, start + kChangesPerInsert);
            const params = rows.flatMap((c) => [c.hlc, c.entity, c.id, c.field, JSON.stringify(c.value ?? null)]);
            await this.db.runAsync(kInsertChanges + Array(rows.length).fill(kChangePlaceholders).join(', '), params);
          }
        });
      } finally {
        this.appendsFinished += 1;
      }
    });
  }

  // Every change, in storage order.
  async all(): Promise<Change[]> {
    return changesOf(await this.db.getAllAsync<ChangeRow>(`SELECT ${kChangeColumns} FROM changes ORDER BY rowid`));
  }

  // The changes the server does not have yet, in storage order.
  async unsynced(): Promise<Change[]> {
    const sql = `SELECT ${kChangeColumns} FROM changes WHERE synced = 0 ORDER BY rowid`;
    return changesOf(await this.db.getAllAsync<ChangeRow>(sql));
  }

  // The whole log for loading the engine, read in its turn among the writes
  // so that it holds exactly the appends that `version` counts.
  allText(): Promise<LogText> {
    return this.writes.run(async () => ({
      rowsText: await this.db.getAllTextAsync(kLoadRows),
      version: this.appendsFinished,
    }));
  }

  // allText's rows as bytes, read from `source` (the host's log stream) in
  // the same turn among the writes; when the stream fails, the bridge's
  // text, encoded, so that its answer or its error is the one that counts.
  allBytes(source: LogSource): Promise<LogBytes> {
    return this.writes.run(async () => {
      let rowsBytes: Uint8Array;
      try {
        rowsBytes = await source();
      } catch (failure) {
        console.warn(`wrenfield: log stream failed (${toError(failure).message}); reading the log over the bridge`);
        rowsBytes = new TextEncoder().encode(await this.db.getAllTextAsync(kLoadRows));
      }
      return { rowsBytes, version: this.appendsFinished };
    });
  }

  // Marks the changes of these HLCs as held by the server; unknown HLCs
  // change nothing.
  markSynced(hlcs: readonly string[]): Promise<void> {
    return this.writes.run(() =>
      this.db.withTransactionAsync(async () => {
        for (const hlc of hlcs) await this.db.runAsync('UPDATE changes SET synced = 1 WHERE hlc = ?', [hlc]);
      }),
    );
  }

  // Deletes the page contents that a newer content of the same page has
  // replaced and that the server already holds; resolves with how many.
  pruneSuperseded(): Promise<number> {
    return this.writes.run(async () => {
      const superseded = this.engine.pruneSuperseded(await this.db.getAllTextAsync(kPageContentRows));
      if (superseded.length === 0) return 0;
      return this.db.withTransactionAsync(async () => {
        let deleted = 0;
        for (const hlc of superseded) deleted += await this.db.runAsync('DELETE FROM changes WHERE hlc = ?', [hlc]);
        return deleted;
      });
    });
  }

  // The sync cursor, or null when none is stored (or the stored text is not
  // a number).
  async cursor(): Promise<number | null> {
    const text = await this.getMeta(kCursorKey);
    const cursor = text === null || text.trim() === '' ? NaN : Number(text);
    return Number.isFinite(cursor) ? cursor : null;
  }

  setCursor(cursor: number): Promise<void> {
    return this.writes.run(() => this.writeMeta(kCursorKey, String(cursor)));
  }

  // Every change becomes unsent again and the cursor is forgotten: the next
  // sync sends and receives everything (a full resync).
  resetSync(): Promise<void> {
    return this.writes.run(() =>
      this.db.withTransactionAsync(async () => {
        await this.db.runAsync('UPDATE changes SET synced = 0');
        await this.db.runAsync('DELETE FROM meta WHERE key = ?', [kCursorKey]);
      }),
    );
  }

  async getMeta(key: string): Promise<string | null> {
    const row = await this.db.getFirstAsync<{ value: unknown }>('SELECT value FROM meta WHERE key = ?', [key]);
    return typeof row?.value === 'string' ? row.value : null;
  }

  setMeta(key: string, text: string): Promise<void> {
    return this.writes.run(() => this.writeMeta(key, text));
  }

  private async writeMeta(key: string, text: string): Promise<void> {
    await this.db.runAsync('INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)', [key, text]);
  }
}

function changesOf(rows: readonly ChangeRow[]): Change[] {
  const changes: Change[] = [];
  let skipped = 0;
  for (const row of rows) {
    const value = valueOf(row.value_json);
    if (value === kNotJson) skipped += 1;
    else changes.push({ hlc: row.hlc, entity: row.entity, id: row.id, field: row.field, value });
  }
  if (skipped > 0) console.warn(`wrenfield: skipped ${skipped} stored change(s) whose value is not JSON`);
  return changes;
}

const kNotJson = Symbol('not JSON');

// A NULL value_json reads as null, as an absent value does.
function valueOf(valueJson: string | null): unknown {
  if (valueJson === null) return null;
  try {
    return JSON.parse(valueJson) as unknown;
  } catch {
    return kNotJson;
  }
}

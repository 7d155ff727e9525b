// TodoStore: the only writer of user data. The engine's store session
// checks each operation against its state and builds the changes; this
// driver appends them to the change log in one transaction and hands the
// records they rebuilt to the snapshot keeper. The session is the cache of
// the folded log: it holds what the log holds plus the operations whose
// appends are still on their way.
//
// The cache stays current while every append that finishes is one of ours,
// in order. Any other append (a sync storing pulled changes) or a failed one
// (whose changes the session took but the file did not) leaves it stale,
// and the next read or operation first rebuilds the session and the
// snapshot from the whole log. A rebuild keeps the identity of records that
// did not change.
//
// Made by the data provider once the log is open; lives as long as the page.

import type { ChangeLog } from './changeLog';
import type { Engine, StoreOperationName, StoreOperations } from './engine';
import type { StateSnapshot } from './entities';
import type { LogSource } from './logStream';
import type { SnapshotKeeper } from './snapshotKeeper';

const kNodeIdKey = 'nodeId';

export class TodoStore {
  // The log version the session matched when last known; null when stale.
  private cachedVersion: number | null = null;
  private rebuilding: Promise<void> | null = null;

  private constructor(
    private readonly engine: Engine,
    private readonly log: ChangeLog,
    private readonly keeper: SnapshotKeeper,
    private readonly logSource: LogSource | null,
  ) {}

  // Reads the database's node id (making one the first time), starts the
  // engine's session with it and loads the log, which seeds the clock with
  // the greatest stored HLC. With a log source (the host's log stream), the
  // log is read from it as bytes rather than as text over the bridge.
  static async open(
    engine: Engine,
    log: ChangeLog,
    keeper: SnapshotKeeper,
    { newUuid = () => crypto.randomUUID(), logSource = null }: { newUuid?: () => string; logSource?: LogSource | null } = {},
  ): Promise<TodoStore> {
    let nodeId = await log.getMeta(kNodeIdKey);
    if (!nodeId) {
      nodeId = newUuid();
      await log.setMeta(kNodeIdKey, nodeId);
    }
    engine.storeOpen(nodeId);
    const store = new TodoStore(engine, log, keeper, logSource);
    await store.current();
    return store;
  }

  // The snapshot of everything the log holds.
  async state(): Promise<StateSnapshot> {
    await this.current();
    return this.keeper.current;
  }

  // The page's content text, or null for an unknown page.
  async pageContent(pageId: string): Promise<string | null> {
    await this.current();
    return this.engine.storePageContent(pageId);
  }

  // Runs one store operation; resolves with the id of what it added, else
  // null. Rejects with the user's message when a check fails (nothing is
  // written) or with the log's failure when the append fails (nothing is
  // stored).
  async operate<K extends StoreOperationName>(name: K, args: StoreOperations[K]): Promise<string | null> {
    await this.current();
    const outcome = this.engine.storeOperation(name, args);
    // A failed append counts as a version too, so the cache falls behind
    // the log and the next read rebuilds it.
    await this.log.append(outcome.changes);
    if (this.cachedVersion !== null && this.cachedVersion === this.log.version - 1) {
      this.cachedVersion = this.log.version;
      this.keeper.apply(outcome.records);
    } else {
      this.cachedVersion = null;
    }
    return outcome.result;
  }

  // Resolves once the session and the snapshot reflect the log, rebuilding
  // them when they do not. One rebuild at a time; callers meanwhile wait for
  // that one.
  private current(): Promise<void> {
    if (this.rebuilding) return this.rebuilding;
    if (this.cachedVersion === this.log.version) return Promise.resolve();
    this.rebuilding = this.rebuild().finally(() => {
      this.rebuilding = null;
    });
    return this.rebuilding;
  }

  // Rows the engine cannot read (a value that is not JSON, written by
  // something other than this app) are left out and stay in the file, so
  // that one bad row never locks the user out of the rest.
  private async rebuild(): Promise<void> {
    const { rows, version } = await this.readLog();
    const { records, skippedRows } = this.engine.storeLoadRows(rows);
    if (skippedRows > 0) console.warn(`${skippedRows} stored changes could not be read and were skipped`);
    this.cachedVersion = version;
    this.keeper.apply(records);
  }

  private async readLog(): Promise<{ rows: string | Uint8Array; version: number }> {
    if (!this.logSource) {
      const { rowsText, version } = await this.log.allText();
      return { rows: rowsText, version };
    }
    const { rowsBytes, version } = await this.log.allBytes(this.logSource);
    return { rows: rowsBytes, version };
  }
}

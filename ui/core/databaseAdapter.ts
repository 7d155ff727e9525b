// DatabaseAdapter: statements and transactions over the host's SQL bridge
// (db_exec, db_run, db_all, db_first, db_begin, db_commit, db_rollback).
// Failures are the bridge's Errors, carrying the host's message.
//
// A transaction belongs to the host's one connection, not to a caller, so
// this adapter runs its transaction blocks one at a time; plain statements
// are not queued and, sent while a block is open, run inside it.
// Page thread only.

import type { HostBridge } from './hostBridge';
import { SerialQueue } from './serialQueue';

// What the bridge binds: numbers, text, booleans (as 1 and 0) and NULL.
export type SqlParam = string | number | boolean | null;

export type SqlRow = Readonly<Record<string, unknown>>;

export class DatabaseAdapter {
  private readonly transactions = new SerialQueue();

  constructor(private readonly bridge: HostBridge) {}

  // Runs every statement of `sql` as one batch; rows are discarded.
  async execAsync(sql: string): Promise<void> {
    await this.bridge.invoke('db_exec', { sql });
  }

  // Runs one statement; resolves with the number of rows it changed.
  runAsync(sql: string, params: readonly SqlParam[] = []): Promise<number> {
    return this.bridge.invoke<number>('db_run', { sql, params });
  }

  getAllAsync<Row extends SqlRow>(sql: string, params: readonly SqlParam[] = []): Promise<Row[]> {
    return this.bridge.invoke<Row[]>('db_all', { sql, params });
  }

  // The rows as the JSON text of an array of row objects, unparsed.
  getAllTextAsync(sql: string, params: readonly SqlParam[] = []): Promise<string> {
    return this.bridge.invokeText('db_all', { sql, params });
  }

  getFirstAsync<Row extends SqlRow>(sql: string, params: readonly SqlParam[] = []): Promise<Row | null> {
    return this.bridge.invoke<Row | null>('db_first', { sql, params });
  }

  // Runs `job` between db_begin and db_commit. When the job or the commit
  // fails, the transaction is rolled back and that failure raised again; a
  // failing rollback is dropped, as the first failure is the one to report.
  withTransactionAsync<T>(job: () => Promise<T>): Promise<T> {
    return this.transactions.run(async () => {
      await this.bridge.invoke('db_begin');
      try {
        const result = await job();
        await this.bridge.invoke('db_commit');
        return result;
      } catch (failure) {
        await this.bridge.invoke('db_rollback').catch(() => undefined);
        throw failure;
      }
    });
  }
}

// The adapter against the real SQL bridge of the devhost.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { DatabaseAdapter } from './databaseAdapter';
import { startDevhost, type TestDevhost } from './testing/devhost';

let devhost: TestDevhost;
let db: DatabaseAdapter;

beforeAll(async () => {
  devhost = await startDevhost();
  db = new DatabaseAdapter(devhost.bridge);
  await db.execAsync('CREATE TABLE notes (n INTEGER PRIMARY KEY, text TEXT)');
});

afterAll(() => devhost.stop());

const texts = async () =>
  (await db.getAllAsync<{ text: string }>('SELECT text FROM notes ORDER BY n')).map((row) => row.text);

describe('DatabaseAdapter', () => {
  it('runs statements and reads rows, parsed or as the text they came as', async () => {
    expect(await db.runAsync('INSERT INTO notes (n, text) VALUES (?, ?), (?, ?)', [1, 'a', 2, 'caf\u00e9'])).toBe(2);
    expect(await db.getFirstAsync('SELECT text FROM notes WHERE n = ?', [2])).toEqual({ text: 'caf\u00e9' });
    expect(await db.getFirstAsync('SELECT text FROM notes WHERE n = ?', [99])).toBeNull();
    const rowsText = await db.getAllTextAsync('SELECT n, text FROM notes ORDER BY n');
    expect(rowsText).toBe('[{"n":1,"text":"a"},{"n":2,"text":"café"}]');
    await db.runAsync('DELETE FROM notes');
  });

  it('commits a transaction block, and rolls back a failed one with the failure raised again', async () => {
    await db.withTransactionAsync(() => db.runAsync("INSERT INTO notes (text) VALUES ('kept')"));
    const failed = db.withTransactionAsync(async () => {
      await db.runAsync("INSERT INTO notes (text) VALUES ('gone')");
      await db.runAsync('INSERT INTO no_such_table VALUES (1)');
    });
    await expect(failed).rejects.toThrow('no such table: no_such_table');
    expect(await texts()).toEqual(['kept']);
    await db.runAsync('DELETE FROM notes');
  });

  it('runs transaction blocks one at a time, so a second begin never discards the first block', async () => {
    // db_begin rolls back an open transaction: overlapping blocks would lose the first one's rows.
    const slow = db.withTransactionAsync(async () => {
      await db.runAsync("INSERT INTO notes (text) VALUES ('slow 1')");
      await new Promise((resolve) => setTimeout(resolve, 20));
      await db.runAsync("INSERT INTO notes (text) VALUES ('slow 2')");
    });
    const quick = db.withTransactionAsync(() => db.runAsync("INSERT INTO notes (text) VALUES ('quick')"));
    await Promise.all([slow, quick]);
    expect(await texts()).toEqual(['slow 1', 'slow 2', 'quick']);
    await db.runAsync('DELETE FROM notes');
  });

  it('raises the commit failure after rolling back', async () => {
    // A deferred foreign key fails only at commit.
    await db.execAsync(
      'PRAGMA foreign_keys = ON; CREATE TABLE parent (id INTEGER PRIMARY KEY);' +
        'CREATE TABLE child (p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)',
    );
    const failed = db.withTransactionAsync(() => db.runAsync('INSERT INTO child (p) VALUES (7)'));
    await expect(failed).rejects.toThrow('FOREIGN KEY constraint failed');
    expect(await db.getAllAsync('SELECT p FROM child')).toEqual([]);
    // The connection has no transaction left open.
    await db.withTransactionAsync(() => db.runAsync('INSERT INTO parent (id) VALUES (1)'));
  });
});

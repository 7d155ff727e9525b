// The log stream against a real devhost serving a database made by
// wrenfield-seed-db: the bytes are db_all's answer for the load statement,
// in storage order; a wrong key is refused; and they load into the real
// engine.wasm as the records the seeder made.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from './engineLoader';
import { createHostBridge, httpTransport } from './hostBridge';
import { httpLogSource, readBody } from './logStream';

const kBuild = path.resolve(import.meta.dirname, '../../build/native');
const kDevhost = process.env.WRENFIELD_DEVHOST ?? path.join(kBuild, 'wrenfield-devhost');
const kSeedDb = process.env.WRENFIELD_SEED_DB ?? path.join(path.dirname(kDevhost), 'wrenfield-seed-db');
const kLoadRows = 'SELECT hlc, entity, id, field, value_json FROM changes ORDER BY rowid';

interface Seeded {
  changes: number;
  tasks: number;
  projects: number;
  pages: number;
}

let dataDir: string;
let seeded: Seeded;
let origin: string;
let key: string;
let stopDevhost: () => Promise<void>;

// The devhost on the seeded folder (the shared test devhost always starts
// on an empty one).
async function startOn(folder: string): Promise<void> {
  const child = spawn(kDevhost, ['--port', '0', '--data-dir', folder], { stdio: ['ignore', 'pipe', 'ignore'] });
  const ended = new Promise<void>((resolve) => child.once('exit', () => resolve()));
  stopDevhost = async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
    await ended;
  };
  const line = await new Promise<string>((resolve, reject) => {
    createInterface({ input: child.stdout! }).once('line', (text) => resolve(text.trim()));
    child.once('exit', (code) => reject(new Error(`${kDevhost} ended before printing its address (code ${code})`)));
  });
  const match = /^(http:\/\/127\.0\.0\.1:\d+)\/\?key=([0-9a-f]+)$/.exec(line);
  if (!match) throw new Error(`the devhost printed "${line}" instead of its address`);
  [, origin, key] = match as unknown as [string, string, string];
}

beforeAll(async () => {
  dataDir = mkdtempSync(path.join(tmpdir(), 'wrenfield-log-stream-'));
  seeded = JSON.parse(execFileSync(kSeedDb, ['--out', dataDir, '--tasks', '400'], { encoding: 'utf8' })) as Seeded;
  await startOn(dataDir);
});

afterAll(async () => {
  await stopDevhost?.();
  rmSync(dataDir, { recursive: true, force: true });
});

describe('log stream', () => {
  it("answers exactly db_all's rows, in storage order, and they load into the engine", async () => {
    const bytes = await httpLogSource(key, `${origin}/log`)();
    const bridge = createHostBridge(httpTransport(key, `${origin}/bridge`));
    const text = new TextDecoder().decode(bytes);
    expect(text).toBe(await bridge.invokeText('db_all', { sql: kLoadRows, params: [] }));
    expect(text.split('"hlc":').length - 1).toBe(seeded.changes);

    const engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
    const nodeId = (await bridge.invoke<{ value: string }>('db_first', {
      sql: "SELECT value FROM meta WHERE key = 'nodeId'",
      params: [],
    }))!.value;
    engine.storeOpen(nodeId);
    engine.storeLoadRows(text);
    const state = engine.storeState();
    expect([Object.keys(state.tasks).length, Object.keys(state.projects).length, Object.keys(state.pages).length]).toEqual(
      [seeded.tasks, seeded.projects, seeded.pages],
    );
  });

  it('is refused without the key, with the devhost’s reason', async () => {
    await expect(httpLogSource('0'.repeat(64), `${origin}/log`)()).rejects.toThrow('missing or wrong key');
    const foreign = await fetch(`${origin}/log`, { headers: { 'X-Wrenfield-Key': key, Origin: 'http://evil.example' } });
    expect(foreign.status).toBe(403);
  });

  it('refuses a body cut short before its last row', async () => {
    const cut = new Response('[{"hlc":"1"},', { headers: { 'Content-Type': 'application/json' } });
    await expect(readBody(cut)).rejects.toThrow('GET /log ended before the last row');
  });
});

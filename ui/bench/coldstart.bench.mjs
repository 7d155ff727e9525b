// Cold start and operation figures on a realistic store, in Chromium
// through the devhost, each beside a floor measured in the same run:
//   - the provider's cold start, from opening the log to the first published
//     snapshot (the page's wrenfield:open-start and wrenfield:first-snapshot
//     marks), against the sqlite3 command-line tool dumping the same table
//     as JSON;
//   - the stages of the log stream (GET /log into one buffer, the copy into
//     engine.wasm, the engine's load of the rows), against the same dump;
//   - one edit's latency from the call to the published snapshot (median and
//     worst of a run), against three bridge round trips (an append's begin,
//     insert and commit);
//   - the memory of the page and of engine.wasm once the snapshot is up,
//     against the size of the log's rows text.
// The database comes from wrenfield-seed-db (100,000 tasks unless
// WRENFIELD_BENCH_TASKS says otherwise).
//
//   WRENFIELD_DEVHOST=<path> node bench/coldstart.bench.mjs
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { check, launchChromium, startDevhost } from '../e2e/harness.mjs';

const kDevhost = process.env.WRENFIELD_DEVHOST ?? path.resolve(import.meta.dirname, '../../build/native/wrenfield-devhost');
const kSeedDb = process.env.WRENFIELD_SEED_DB ?? path.join(path.dirname(kDevhost), 'wrenfield-seed-db');
const kTasks = Number(process.env.WRENFIELD_BENCH_TASKS ?? 100_000);
const kEdits = 30;
const kRoundTrips = 50;
const kSnapshotDeadlineMs = 300_000;

function timeMs(body) {
  const start = process.hrtime.bigint();
  body();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// The floor: the sqlite3 tool writing every row of the table as JSON.
function sqliteDumpMs(database) {
  return timeMs(() => {
    const run = spawnSync('sqlite3', ['-json', database, 'SELECT * FROM changes'], { stdio: ['ignore', 'ignore', 'inherit'] });
    check(run.status === 0, `sqlite3 failed (${run.error?.message ?? `status ${run.status}`}); is the sqlite3 package installed?`);
  });
}

async function coldStart(page) {
  await page.waitForFunction(() => performance.getEntriesByName('wrenfield:first-snapshot').length > 0, null, {
    timeout: kSnapshotDeadlineMs,
  });
  return page.evaluate(() => {
    const [start] = performance.getEntriesByName('wrenfield:open-start');
    const [snapshot] = performance.getEntriesByName('wrenfield:first-snapshot');
    const { engine } = window.__wrenfield;
    const state = window.__wrenfieldBench.context().state;
    return {
      ms: snapshot.startTime - start.startTime,
      tasks: state.tasks.size,
      heapBytes: performance.memory?.usedJSHeapSize ?? NaN,
      engineBytes: engine.memoryBytes,
    };
  });
}

async function editLatency(page, edits, roundTrips) {
  return page.evaluate(
    async ({ edits, roundTrips }) => {
      const bench = window.__wrenfieldBench;
      const { invoke } = window.__wrenfield;
      const taskId = [...bench.context().state.tasks.values()].find((task) => !task.deleted && !task.completedAt).id;
      const published = (title) =>
        new Promise((resolve) => {
          const stop = bench.subscribe(() => {
            if (bench.context().state.tasks.get(taskId)?.title !== title) return;
            stop();
            resolve(performance.now());
          });
        });
      const latencies = [];
      for (let i = 0; i < edits; i++) {
        const title = `Benchmark edit ${i}`;
        const seen = published(title);
        const start = performance.now();
        void bench.context().edit(taskId, { title });
        latencies.push((await seen) - start);
      }
      latencies.sort((a, b) => a - b);
      const start = performance.now();
      for (let i = 0; i < roundTrips; i++) await invoke('db_first', { sql: 'SELECT 1 AS x', params: [] });
      const roundTrip = (performance.now() - start) / roundTrips;
      return { median: latencies[Math.floor(latencies.length / 2)], worst: latencies.at(-1), appendFloor: 3 * roundTrip };
    },
    { edits, roundTrips },
  );
}

// The log stream's stages as the store will run them, timed apart: GET /log
// into one buffer, its copy into engine.wasm, and the engine's load. Uses
// the engine's exports directly, as the facade's bytes loader would.
async function streamStages(page) {
  return page.evaluate(async () => {
    const { engine } = window.__wrenfield;
    const exports = engine.exports;
    const t0 = performance.now();
    const response = await fetch('/log', { headers: { 'X-Wrenfield-Key': sessionStorage.getItem('devhostKey') } });
    const bytes = new Uint8Array(Number(response.headers.get('Content-Length')));
    let length = 0;
    for (const reader = response.body.getReader(); ; ) {
      const { done, value } = await reader.read();
      if (done) break;
      bytes.set(value, length);
      length += value.length;
    }
    const t1 = performance.now();
    const pointer = exports.wf_alloc(length) >>> 0;
    new Uint8Array(exports.memory.buffer, pointer, length).set(bytes);
    const t2 = performance.now();
    exports.wf_store_load(pointer, length, 1);
    exports.wf_free(pointer);
    const t3 = performance.now();
    JSON.parse(new TextDecoder().decode(new Uint8Array(exports.memory.buffer, exports.wf_changed() >>> 0, exports.wf_answer_len())));
    const t4 = performance.now();
    return { fetch: t1 - t0, copy: t2 - t1, load: t3 - t2, report: t4 - t3, total: t4 - t0, bytes: length };
  });
}

function printTable(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
}

const ms = (value) => `${value.toFixed(value < 100 ? 1 : 0)} ms`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;

const dataDir = mkdtempSync(path.join(tmpdir(), 'wrenfield-coldstart-'));
let devhost;
let browser;
try {
  const seedMs = timeMs(() => execFileSync(kSeedDb, ['--out', dataDir, '--tasks', String(kTasks)]));
  const database = path.join(dataDir, 'wrenfield.db');
  const counts = JSON.parse(execFileSync('sqlite3', [database, "SELECT json_object('changes', COUNT(*)) FROM changes"], { encoding: 'utf8' }));
  console.log(`seeded ${counts.changes.toLocaleString('en')} changes (${kTasks.toLocaleString('en')} tasks, ${mb(statSync(database).size)}) in ${ms(seedMs)}`);
  sqliteDumpMs(database); // both sides read the file from the page cache
  const floor = sqliteDumpMs(database);

  devhost = await startDevhost({ dataDir });
  browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`${devhost.url}&bench`);
  const cold = await coldStart(page);
  const edit = await editLatency(page, kEdits, kRoundTrips);
  const stages = await streamStages(page);
  check(cold.tasks === kTasks, `the first snapshot holds ${cold.tasks} tasks instead of ${kTasks}`);

  printTable([
    ['measure', 'figure', 'floor', 'floor is'],
    ['cold start: open to first snapshot', ms(cold.ms), ms(floor), 'sqlite3 -json dump of changes'],
    [`  log stream: GET /log (${mb(stages.bytes)})`, ms(stages.fetch), '', ''],
    ['  log stream: copy into engine.wasm', ms(stages.copy), '', ''],
    ['  log stream: engine load (wf_store_load)', ms(stages.load), '', ''],
    ['  log stream: records report', ms(stages.report), '', ''],
    ['  log stream: all stages', ms(stages.total), ms(floor), 'sqlite3 -json dump of changes'],
    [`edit to published snapshot (median of ${kEdits})`, ms(edit.median), ms(edit.appendFloor), '3 bridge round trips; target 16 ms'],
    [`edit to published snapshot (worst of ${kEdits})`, ms(edit.worst), '', ''],
    ['page heap after first snapshot', mb(cold.heapBytes), mb(stages.bytes), "the log's rows text"],
    ['engine.wasm memory after first snapshot', mb(cold.engineBytes), mb(stages.bytes), "the log's rows text"],
  ]);
} finally {
  await browser?.close();
  devhost?.stop();
  rmSync(dataDir, { recursive: true, force: true });
}

// Durability of the change log under kill -9: a writer appends operations
// through the devhost's SQL bridge exactly as the UI's change log does (one
// transaction per operation: db_begin, the INSERTs, db_commit), and the
// devhost is killed with SIGKILL at a random moment. After each restart on
// the same data folder the `changes` table must hold every operation whose
// commit was answered, in full, and any other operation either in full or
// not at all; the database must pass SQLite's integrity check.
//
// Each operation writes 2 to 8 changes of one task and cuts them into one to
// three INSERT statements (as the change log cuts long lists), so that kills
// also land between the statements of one transaction.
//
//   node tests/durability/kill_test.mjs [path/to/wrenfield-devhost]
// The devhost defaults to WRENFIELD_DEVHOST, else build/native/wrenfield-devhost.
// WRENFIELD_DURABILITY_SEED and WRENFIELD_DURABILITY_ROUNDS vary the run.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';

const kDevhost =
  process.argv[2] ??
  process.env.WRENFIELD_DEVHOST ??
  path.resolve(import.meta.dirname, '../../build/native/wrenfield-devhost');
const kRounds = Number.parseInt(process.env.WRENFIELD_DURABILITY_ROUNDS ?? '', 10) || 60;
const kSeed = Number.parseInt(process.env.WRENFIELD_DURABILITY_SEED ?? '', 10) || Date.now() % 1_000_000;
// The kill comes this long after the writes begin, at most.
const kMaxKillDelayMs = 250;
// A failure guard for the devhost's start line, not a measurement.
const kStartDeadlineMs = 30_000;
const kStartLine = /^(http:\/\/127\.0\.0\.1:\d+)\/\?key=([0-9a-f]+)$/;

// The change log's schema, as the UI creates it.
// The app's own schema, from the one file that holds it.
const kSchema = readFileSync(new URL('../../ui/core/changeLogSchema.sql', import.meta.url), 'utf8');
const kInsert = 'INSERT OR IGNORE INTO changes (hlc, entity, id, field, value_json) VALUES ';
const kFields = ['title', 'priority', 'due', 'description', 'projectId', 'sectionId', 'createdAt', 'completedAt'];
const kNode = '6c1d2e3f-4a5b-4c6d-8e7f-8091a2b3c4d5';

class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// Mulberry32, so that one seed gives one run.
function randomFrom(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, between: (low, high) => low + Math.floor(next() * (high - low + 1)) };
}

// Operation `op` as its changes: one task, one change per field.
function changesOf(op, count) {
  return kFields.slice(0, count).map((field, i) => ({
    hlc: `${String(1_741_770_000_000 + op).padStart(13, '0')}-${String(i).padStart(4, '0')}-${kNode}`,
    entity: 'task',
    id: `task-${op}`,
    field,
    value: { op, i, count },
  }));
}

async function startDevhost(dataDir) {
  const child = spawn(kDevhost, ['--port', '0', '--data-dir', dataDir], { stdio: ['ignore', 'pipe', 'ignore'] });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const line = await new Promise((resolve, reject) => {
    const deadline = setTimeout(() => reject(new Failure(`no address line within ${kStartDeadlineMs} ms`)), kStartDeadlineMs);
    createInterface({ input: child.stdout }).once('line', (text) => {
      clearTimeout(deadline);
      resolve(text.trim());
    });
    child.once('error', (error) => reject(new Failure(`${kDevhost} could not start: ${error.message}`)));
    child.once('exit', (code) => reject(new Failure(`${kDevhost} ended before printing its address (code ${code})`)));
  }).catch((error) => {
    child.kill('SIGKILL');
    throw error;
  });
  const match = kStartLine.exec(line);
  check(match, `the devhost printed "${line}" instead of its address`);
  const [, origin, key] = match;
  const invoke = async (cmd, args = {}) => {
    const response = await fetch(`${origin}/bridge`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Wrenfield-Key': key },
      body: JSON.stringify({ cmd, args }),
    });
    const answer = await response.json();
    if ('error' in answer) throw new Failure(`${cmd}: ${answer.error}`);
    return answer.ok;
  };
  const kill = async (signal) => {
    if (child.exitCode === null && child.signalCode === null) child.kill(signal);
    await exited;
  };
  return { invoke, kill };
}

// Writes operations one transaction at a time until the bridge stops
// answering; adds to `answered` each operation whose commit was answered.
async function writeUntilKilled(invoke, random, firstOp, counts, answered) {
  for (let op = firstOp; ; op++) {
    const count = random.between(2, 8);
    counts.set(op, count);
    const changes = changesOf(op, count);
    const statements = random.between(1, Math.min(3, count));
    try {
      await invoke('db_begin');
      for (let s = 0; s < statements; s++) {
        const rows = changes.slice(Math.floor((s * count) / statements), Math.floor(((s + 1) * count) / statements));
        const params = rows.flatMap((c) => [c.hlc, c.entity, c.id, c.field, JSON.stringify(c.value)]);
        await invoke('db_run', { sql: kInsert + rows.map(() => '(?, ?, ?, ?, ?)').join(', '), params });
      }
      await invoke('db_commit');
    } catch (error) {
      if (error instanceof Failure) throw error; // the bridge answered with a refusal: a fault of its own
      return op; // the transport failed: the devhost is gone
    }
    answered.add(op);
  }
}

// Checks the stored changes against what was written; answers the
// operations the file holds.
async function verify(invoke, counts, answered, round) {
  const [integrity] = await invoke('db_all', { sql: 'PRAGMA integrity_check', params: [] });
  check(integrity?.integrity_check === 'ok', `round ${round}: integrity check says ${JSON.stringify(integrity)}`);
  const rows = await invoke('db_all', { sql: 'SELECT hlc, entity, id, field, value_json FROM changes', params: [] });
  const byOp = new Map();
  for (const row of rows) {
    const value = JSON.parse(row.value_json);
    const expected = changesOf(value.op, value.count)[value.i];
    check(
      expected && counts.get(value.op) === value.count && row.hlc === expected.hlc && row.id === expected.id &&
        row.field === expected.field && row.entity === 'task',
      `round ${round}: a row that was never written: ${JSON.stringify(row)}`,
    );
    byOp.set(value.op, (byOp.get(value.op) ?? 0) + 1);
  }
  for (const [op, stored] of byOp) {
    check(stored === counts.get(op), `round ${round}: operation ${op} is half there (${stored} of ${counts.get(op)} changes)`);
  }
  for (const op of answered) check(byOp.has(op), `round ${round}: committed operation ${op} is lost`);
  return new Set(byOp.keys());
}

const dataDir = mkdtempSync(path.join(tmpdir(), 'wrenfield-durability-'));
const random = randomFrom(kSeed);
const counts = new Map();
const answered = new Set();
let nextOp = 0;
let foundWhole = 0;
let rolledBack = 0;
let devhost;
try {
  for (let round = 0; round <= kRounds; round++) {
    devhost = await startDevhost(dataDir);
    await devhost.invoke('db_exec', { sql: kSchema });
    const stored = await verify(devhost.invoke, counts, answered, round);
    // The operation cut off by the kill is now either durable, and must stay
    // so, or gone for good, and must never appear.
    for (const op of [...counts.keys()]) {
      if (answered.has(op)) continue;
      if (stored.has(op)) {
        answered.add(op);
        foundWhole += 1;
      } else {
        counts.delete(op);
        rolledBack += 1;
      }
    }
    if (round === kRounds) {
      await devhost.kill('SIGTERM');
      break;
    }
    const writing = writeUntilKilled(devhost.invoke, random, nextOp, counts, answered);
    writing.catch(() => undefined); // awaited below, after the kill
    await new Promise((resolve) => setTimeout(resolve, random.between(0, kMaxKillDelayMs)));
    await devhost.kill('SIGKILL');
    nextOp = (await writing) + 1;
  }
  console.log(
    `durability: ok, seed ${kSeed}: ${kRounds} kills, ${answered.size} operations stored ` +
      `(${foundWhole} of them cut off before their commit was answered), ${rolledBack} cut off and rolled back`,
  );
} catch (error) {
  console.error(`durability: FAILED (seed ${kSeed}): ${error instanceof Failure ? error.message : error?.stack}`);
  process.exitCode = 1;
} finally {
  await devhost?.kill('SIGKILL');
  rmSync(dataDir, { recursive: true, force: true });
}

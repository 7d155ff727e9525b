// Fold figures for engine.wasm under node, each beside a plain JavaScript
// last-writer-wins fold of the same text measured in the same run (printed,
// never asserted). The store is the one engine_materializer_bench folds
// natively: 100,000 tasks × 10 changes (every task field, then an edit of
// its title), as the JSON text of the changes.
//
//   - JavaScript: JSON.parse of the text, then a Map of records keyed by id
//     with an HLC string comparison per field;
//   - engine.wasm, wf_fold: the text (already copied into the module) folded
//     where it lies; then, apart, wf_changed: the state rebuilt and its
//     records written as JSON text (what materializer.add answers), the copy
//     into the module and JSON.parse of that answer;
//   - engine.wasm, wf_store_load: the same store as stored change-log rows
//     (value_json text, as db_all answers them) loaded into the store
//     session, then wf_changed and JSON.parse of its answer, as the app
//     opens a log;
//   - engine.wasm's linear memory (memory.buffer.byteLength, which never
//     shrinks) after each load, beside the size of the text loaded;
//   - engine.wasm through the call table (materializer.add with the changes
//     as its argument), once, to show what reading the arguments costs.
//
//   node engine/bench/fold.bench.mjs [path/to/engine.wasm]
// The default module is build/wasm/engine/engine.wasm.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { answerText, call, loadEngine } from './wasm_engine.mjs';

const kTasks = 100_000;
const kChangesPerTask = 10;
const kChanges = kTasks * kChangesPerTask;
const kRuns = 3;
const kFirstMs = 1_741_770_000_000;
const kNode = '3f2a9c1e-7b4d-4e8a-9c6f-0d1e2f3a4b5c';

const wasmPath = process.argv[2] ?? fileURLToPath(new URL('../../build/wasm/engine/engine.wasm', import.meta.url));

// --- the store, written exactly as materializer_bench.cc writes it --------

const hex = (n, width) => (n >>> 0).toString(16).padStart(width, '0');
const uuidOf = (prefix, n) =>
  `${prefix}-${hex(n >>> 16, 4)}-4${hex(n & 0xfff, 3)}-a${hex((n * 7) & 0xfff, 3)}-${hex(Math.imul(n, 2654435761), 12)}`;
const hlcOf = (ms) => `${String(ms).padStart(13, '0')}-0000-${kNode}`;

// The changes' text, or (rows) the text of their stored rows.
function storeText(rows = false) {
  const parts = [];
  let ms = kFirstMs;
  const value = (valueJson) => (rows ? `"value_json":${JSON.stringify(valueJson)}` : `"value":${valueJson}`);
  const write = (id, field, valueJson) =>
    parts.push(`{"hlc":"${hlcOf(ms++)}","entity":"task","id":"${id}","field":"${field}",${value(valueJson)}}`);
  for (let i = 0; i < kTasks; i++) {
    const id = uuidOf('5e1b7c2d', i);
    const day = String((i % 28) + 1).padStart(2, '0');
    write(id, 'title', `"Task ${i}: call the plumber about the kitchen sink"`);
    write(id, 'projectId', `"${uuidOf('9a8b7c6d', i % 20)}"`);
    write(id, 'sectionId', i % 3 ? 'null' : `"${uuidOf('1c2d3e4f', i % 60)}"`);
    write(id, 'priority', String(1 + (i % 4)));
    write(id, 'due', i % 5 ? `{"date":"2025-03-${day}","time":${i % 2 ? '"09:30"' : 'null'},"recurrence":null}` : 'null');
    write(id, 'completedAt', i % 7 ? 'null' : '"2025-03-12T17:45:10.250Z"');
    write(id, 'createdAt', `"2025-03-0${1 + (i % 9)}T09:00:00.000Z"`);
    write(id, 'deleted', 'false');
    write(id, 'description', `"Ring before noon; the number is on the fridge. Item ${i}."`);
    write(id, 'title', `"Task ${i}: call the plumber about the kitchen tap"`);
  }
  return `[${parts.join(',')}]`;
}

// --- the plain JavaScript fold ---------------------------------------------

function javascriptFold(text) {
  const records = new Map();
  for (const change of JSON.parse(text)) {
    let entry = records.get(change.id);
    if (entry === undefined) {
      entry = { record: { id: change.id }, hlcs: {} };
      records.set(change.id, entry);
    }
    const current = entry.hlcs[change.field];
    if (current === undefined || change.hlc > current) {
      entry.hlcs[change.field] = change.hlc;
      entry.record[change.field] = change.value;
    }
  }
  return records;
}

const time = (body) => {
  const start = performance.now();
  const result = body();
  return { ms: performance.now() - start, result };
};
const perSecond = (ms) => (kChanges / (ms / 1000) / 1e6).toFixed(2) + ' M changes/s';
const best = (runs) => Math.min(...runs);
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(0)} MB`;

// Copies the (ASCII) text into the module in the one allocation the app's
// Engine makes for it, so that memory figures are the app's.
function placeAscii(exports, text) {
  const pointer = exports.wf_alloc(text.length) >>> 0;
  const { read, written } = new TextEncoder().encodeInto(text, new Uint8Array(exports.memory.buffer, pointer, text.length));
  if (read !== text.length) throw new Error('the store text is not ASCII');
  return { pointer, length: written };
}

// --- the run ----------------------------------------------------------------

const text = storeText();
const rowsText = storeText(true);
console.log(`${kChanges} changes, ${megabytes(text.length)} of JSON text (${megabytes(rowsText.length)} as stored rows); engine ${wasmPath}`);
const bytes = readFileSync(wasmPath);

const javascript = [];
const fold = [];
const records = [];
const copyIn = [];
const readBack = [];
const load = [];
const loadReport = [];
let foldMemory = 0;
let loadMemory = 0;
// The JavaScript folds run after the engine's, so that collecting their
// garbage never falls into an engine run.
for (let run = 0; run < kRuns; run++) {
  const exports = await loadEngine(bytes);
  const copied = time(() => placeAscii(exports, text));
  copyIn.push(copied.ms);
  const { pointer, length } = copied.result;
  const folded = time(() => answerText(exports, exports.wf_fold(pointer, length, 0)));
  if (folded.result !== '{"ok":null}') throw new Error(`wf_fold answered ${folded.result.slice(0, 200)}`);
  fold.push(folded.ms);
  // As the app does: the text's room then holds the state and the report.
  exports.wf_free(pointer);
  const changed = time(() => answerText(exports, exports.wf_changed()));
  records.push(changed.ms);
  const parsed = time(() => JSON.parse(changed.result));
  if (Object.keys(parsed.result.ok.tasks).length !== kTasks) throw new Error('wf_changed lost records');
  readBack.push(parsed.ms);
  foldMemory = exports.memory.buffer.byteLength;
}
for (let run = 0; run < kRuns; run++) {
  const exports = await loadEngine(bytes);
  const loaded = time(() => {
    const { pointer, length } = placeAscii(exports, rowsText);
    const answer = answerText(exports, exports.wf_store_load(pointer, length, 1));
    exports.wf_free(pointer);
    return answer;
  });
  if (loaded.result !== '{"ok":{"skippedRows":0}}') throw new Error(`wf_store_load answered ${loaded.result.slice(0, 200)}`);
  const reported = time(() => JSON.parse(answerText(exports, exports.wf_changed())));
  if (Object.keys(reported.result.ok.tasks).length !== kTasks) throw new Error('wf_store_load lost records');
  load.push(loaded.ms);
  loadReport.push(reported.ms);
  loadMemory = exports.memory.buffer.byteLength;
}
for (let run = 0; run < kRuns; run++) {
  const js = time(() => javascriptFold(text));
  if (js.result.size !== kTasks) throw new Error('the JavaScript fold lost records');
  javascript.push(js.ms);
}

const viaCallTable = await (async () => {
  const exports = await loadEngine(bytes);
  const argsText = `{"changes":${text}}`;
  return time(() => call(exports, 'materializer.add', argsText));
})();
if (!viaCallTable.result.startsWith('{"ok":')) throw new Error(viaCallTable.result.slice(0, 200));

const jsMs = best(javascript);
const foldMs = best(fold);
const ratio = (ms) => `${(jsMs / ms).toFixed(1)}× the JavaScript fold`;
console.log(`JavaScript fold (JSON.parse + Map):      ${jsMs.toFixed(0)} ms  ${perSecond(jsMs)}`);
console.log(`engine.wasm wf_fold:                     ${foldMs.toFixed(0)} ms  ${perSecond(foldMs)}  ${ratio(foldMs)}`);
console.log(`  then wf_changed (state + records text): ${best(records).toFixed(0)} ms`);
console.log(`  copying the text in, before:           ${best(copyIn).toFixed(0)} ms`);
console.log(`  JSON.parse of the records, after:      ${best(readBack).toFixed(0)} ms`);
const pipeline = best(copyIn) + foldMs + best(records) + best(readBack);
console.log(`  all four:                              ${pipeline.toFixed(0)} ms  ${ratio(pipeline)}`);
console.log(`  memory after it all:                   ${megabytes(foldMemory)} for ${megabytes(text.length)} of text`);
console.log(`engine.wasm wf_store_load of the rows:   ${best(load).toFixed(0)} ms  ${perSecond(best(load))}  (copy in and load)`);
const opened = best(load) + best(loadReport);
console.log(`  then wf_changed and JSON.parse:        ${best(loadReport).toFixed(0)} ms; in all ${opened.toFixed(0)} ms  ${ratio(opened)}`);
console.log(`  memory after it all:                   ${megabytes(loadMemory)} for ${megabytes(rowsText.length)} of text`);
console.log(`engine.wasm via materializer.add call:   ${viaCallTable.ms.toFixed(0)} ms  ${perSecond(viaCallTable.ms)}`);

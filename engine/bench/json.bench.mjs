// JSON parse and stringify throughput of engine.wasm under node, beside
// JSON.parse and JSON.stringify of the same text in the same run (printed,
// never asserted). The text is change-log-like, as engine_json_bench uses
// natively: strings with escapes, numbers, booleans, small nested objects.
//
// The engine is reached through its call table: `version` with the text as
// an (unused) argument costs one parse; `echo` of it costs a parse and a
// stringify, so stringify is the difference.
//
//   node engine/bench/json.bench.mjs [path/to/engine.wasm]
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { call, loadEngine } from './wasm_engine.mjs';

const kChanges = 100_000;
const kRuns = 5;
const wasmPath = process.argv[2] ?? fileURLToPath(new URL('../../build/wasm/engine/engine.wasm', import.meta.url));

function changesText() {
  const parts = [];
  for (let i = 0; i < kChanges; i++) {
    const id = `0b6f${100000 + i}-5c1e-4a8e-9d2f-3e7a1c9b4d20`;
    const head = `{"hlc":"17357${10000000 + i}-0000-7d1c2f3e-4b5a-4c6d-8e9f-0a1b2c3d4e5f","entity":"task","id":"${id}",`;
    const tails = [
      '"field":"title","value":"Pay rent \\u00e9 \\"now\\" #Home"}',
      `"field":"priority","value":${1 + (i % 4)}}`,
      '"field":"due","value":{"date":"2026-01-01","time":"09:00","endTime":null,"recurrence":{"unit":"month","interval":1,"dayOfMonth":1}}}',
      '"field":"deleted","value":false}',
    ];
    parts.push(head + tails[i % 4]);
  }
  return `[${parts.join(',')}]`;
}

const best = (body) => {
  let fastest = Infinity;
  for (let run = 0; run < kRuns; run++) {
    const start = performance.now();
    body();
    fastest = Math.min(fastest, performance.now() - start);
  }
  return fastest;
};

const engine = await loadEngine(readFileSync(wasmPath));
const text = changesText();
const megabytes = Buffer.byteLength(text) / 1e6;
const args = `{"value":${text}}`;

const parseOnly = best(() => call(engine, 'version', args));
const parseAndStringify = best(() => call(engine, 'echo', args));
const jsParse = best(() => JSON.parse(text));
const value = JSON.parse(text);
const jsStringify = best(() => JSON.stringify(value));

const rate = (ms) => `${(megabytes / (ms / 1000)).toFixed(0)} MB/s`;
console.log(`JSON of ${kChanges.toLocaleString('en')} changes, ${megabytes.toFixed(1)} MB (best of ${kRuns})`);
console.log(`${'measure'.padEnd(34)}${'engine.wasm'.padEnd(14)}baseline (node)`);
console.log(`${'parse'.padEnd(34)}${rate(parseOnly).padEnd(14)}${rate(jsParse)} JSON.parse`);
console.log(`${'stringify'.padEnd(34)}${rate(parseAndStringify - parseOnly).padEnd(14)}${rate(jsStringify)} JSON.stringify`);

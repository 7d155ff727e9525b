// Due-language figures for engine.wasm under node (printed, never asserted):
// microseconds per parseTaskInput call through the call table, over the
// realistic composer lines engine_due_language_bench uses natively, beside
// two baselines measured in the same run:
//   - the `version` call with the same arguments: the round trip alone
//     (copying the arguments in, reading them, answering), without parsing;
//   - one JavaScript regex pass per line for the single-time pattern, one
//     of the language's eight patterns.
// The arguments are built as the composer builds them: JSON.stringify of
// {text, now, projects} with five projects; the answer is read with
// JSON.parse.
//
//   node engine/bench/due_language.bench.mjs [path/to/engine.wasm]
// The default module is build/wasm/engine/engine.wasm.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { call, loadEngine } from './wasm_engine.mjs';

const kRounds = 2_000;
const kRuns = 5;
const kNow = 1_741_770_000_000; // 2025-03-12
const wasmPath = process.argv[2] ?? fileURLToPath(new URL('../../build/wasm/engine/engine.wasm', import.meta.url));

const kLines = [
  'Buy milk',
  'Buy milk tomorrow 5pm p1 #home',
  'Pay rent every 1st 9am p1 #Home',
  'Standup every weekday 9:30-9:45 #work',
  'Call the plumber about the kitchen tap on fri at 10am',
  'Dentist mar 20th 14:15 p2',
  'Team retro every 2 weeks thu 4pm-5pm #work p3',
  'Water the plants every! 3 days',
  'Renew passport 2025-06-30 p1',
  'Read chapter 4 of the book before the club meets next week',
  'Send invoice to Acme every month #freelance',
  'Pick up the kids today 3:30pm',
  'Book flights for the summer trip to Lisbon in july #travel p2',
  'Gym every mon 7am-8am',
  'Finish the quarterly report draft and share it with Anna by wed 11am #work p1',
  'Café with Zoë tomorrow at 9 am',
];
const kProjects = [
  { id: 'p-home', name: 'Home', deleted: false, archived: false },
  { id: 'p-work', name: 'Work', deleted: false, archived: false },
  { id: 'p-free', name: 'Freelance', deleted: false, archived: false },
  { id: 'p-travel', name: 'Travel', deleted: false, archived: false },
  { id: 'p-garden', name: 'Garden', deleted: false, archived: false },
];
const kSingleTime = /(?<![\w#])(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s?(am|pm)(?!\w)/i;

// Microseconds per line, the best of kRuns runs of kRounds passes.
function perLine(body) {
  let fastest = Infinity;
  for (let run = 0; run < kRuns; run++) {
    const start = performance.now();
    for (let round = 0; round < kRounds; round++) for (const line of kLines) body(line);
    fastest = Math.min(fastest, performance.now() - start);
  }
  return (fastest * 1000) / (kRounds * kLines.length);
}

const exports = await loadEngine(readFileSync(wasmPath));
const argsOf = (text) => JSON.stringify({ text, now: kNow, projects: kProjects });

const first = JSON.parse(call(exports, 'parseTaskInput', argsOf(kLines[2])));
if (first.ok?.title !== 'Pay rent' || first.ok.projectId !== 'p-home') throw new Error(JSON.stringify(first));

let sink = 0;
const regexUs = perLine((line) => {
  if (kSingleTime.test(line)) sink++;
});
const versionUs = perLine((line) => {
  sink += JSON.parse(call(exports, 'version', argsOf(line))).ok.length;
});
const parseUs = perLine((line) => {
  sink += JSON.parse(call(exports, 'parseTaskInput', argsOf(line))).ok.priority;
});

const lengths = kLines.map((line) => line.length);
console.log(`${kLines.length} lines of ${Math.min(...lengths)}-${Math.max(...lengths)} characters; engine ${wasmPath}`);
console.log(`JavaScript regex, single-time pattern only:   ${regexUs.toFixed(2)} µs per line`);
console.log(`engine.wasm version call, same arguments:     ${versionUs.toFixed(2)} µs per call`);
console.log(`engine.wasm parseTaskInput call:              ${parseUs.toFixed(2)} µs per call`);
console.log(`  of which parsing (less the version call):   ${(parseUs - versionUs).toFixed(2)} µs per line`);
if (sink < 0) console.log(sink);

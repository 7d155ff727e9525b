// Compiles and starts engine.wasm and supplies what the engine asks of its
// embedder: the clock, randomness, locale-aware comparison and the local
// time-zone offset (module "wrenfield"), plus a minimal WASI.
//
// Each call makes one independent engine; the page makes one at start.

import { Engine, type EngineExports } from './engine';
import { fillRandom, kWasiModule, wasiImports } from './wasiShim';

type ReactorExports = EngineExports & { _initialize(): void };

const kRequiredFunctions = [
  '_initialize',
  'wf_alloc',
  'wf_free',
  'wf_call',
  'wf_answer_len',
  'wf_store_load',
  'wf_changed',
  'wf_state_epoch',
] as const;

// A compiled, initialised engine; rejects with an Error when the module cannot
// be fetched, compiled or linked, or lacks an export the facade needs.
export async function loadEngine(source: BufferSource | URL): Promise<Engine> {
  const module = await compile(source);
  let memory: WebAssembly.Memory | undefined;
  const currentMemory = () => {
    if (!memory) throw new Error('engine.wasm called out before it was started');
    return memory;
  };
  const instance = await WebAssembly.instantiate(module, {
    wrenfield: platformImports(currentMemory),
    [kWasiModule]: wasiImports(module, currentMemory),
  });
  const exports = checkedExports(instance.exports);
  memory = exports.memory;
  exports._initialize();
  return new Engine(exports);
}

async function compile(source: BufferSource | URL): Promise<WebAssembly.Module> {
  if (!(source instanceof URL)) return WebAssembly.compile(source);
  const response = await fetch(source);
  if (!response.ok) throw new Error(`engine.wasm could not be loaded (HTTP ${response.status})`);
  // Streaming compilation needs the wasm MIME type; otherwise read it whole.
  const isWasm = response.headers.get('Content-Type')?.startsWith('application/wasm') ?? false;
  return isWasm ? WebAssembly.compileStreaming(response) : WebAssembly.compile(await response.arrayBuffer());
}

function checkedExports(exports: WebAssembly.Exports): ReactorExports {
  if (!(exports.memory instanceof WebAssembly.Memory)) throw new Error('engine.wasm exports no memory');
  for (const name of kRequiredFunctions) {
    if (typeof exports[name] !== 'function') throw new Error(`engine.wasm exports no ${name}`);
  }
  return exports as unknown as ReactorExports;
}

// The engine's batch of texts (one after another, with where each ends) read
// once, sorted by the collator, and each text's rank written back; texts
// that collate alike share a rank.
function writeCollationRanks(
  memory: WebAssembly.Memory,
  collator: Intl.Collator,
  textsPointer: number,
  endsPointer: number,
  count: number,
  ranksPointer: number,
): void {
  const ends = new Uint32Array(memory.buffer, endsPointer, count);
  const all = new TextDecoder('utf-16le').decode(new Uint8Array(memory.buffer, textsPointer, (ends[count - 1] ?? 0) * 2));
  const texts = Array.from(ends, (end, i) => all.slice(i === 0 ? 0 : ends[i - 1], end));
  const order = texts.map((_, i) => i).sort((a, b) => collator.compare(texts[a]!, texts[b]!));
  const ranks = new Uint32Array(memory.buffer, ranksPointer, count);
  let rank = 0;
  order.forEach((index, at) => {
    if (at > 0 && collator.compare(texts[order[at - 1]!]!, texts[index]!) !== 0) rank += 1;
    ranks[index] = rank;
  });
}

function platformImports(memory: () => WebAssembly.Memory) {
  const collator = new Intl.Collator();
  const utf16 = new TextDecoder('utf-16le');
  const text = (pointer: number, units: number) =>
    utf16.decode(new Uint8Array(memory().buffer, pointer, units * 2));
  return {
    now_ms: () => Date.now(),
    random_fill: (pointer: number, length: number) => fillRandom(memory(), pointer >>> 0, length),
    collate: (a: number, aLength: number, b: number, bLength: number) =>
      Math.sign(collator.compare(text(a >>> 0, aLength), text(b >>> 0, bLength))),
    collation_ranks: (texts: number, ends: number, count: number, ranks: number) =>
      writeCollationRanks(memory(), collator, texts >>> 0, ends >>> 0, count, ranks >>> 0),
    local_offset_minutes: (ms: number) => -new Date(ms).getTimezoneOffset() | 0,
  };
}

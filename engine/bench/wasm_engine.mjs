// engine.wasm for the node benchmark scripts, started as
// ui/core/engineLoader.ts starts it in the page: the five imports the engine
// takes from its embedder, ENOSYS for any WASI import, `_initialize` once.
const kNotImplemented = 52;

export async function loadEngine(bytes) {
  const module = await WebAssembly.compile(bytes);
  let memory;
  const collator = new Intl.Collator();
  const utf16 = new TextDecoder('utf-16le');
  const units = (pointer, length) => utf16.decode(new Uint8Array(memory.buffer, pointer >>> 0, length * 2));
  const wasi = {};
  for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.module === 'wasi_snapshot_preview1') wasi[entry.name] = () => kNotImplemented;
  }
  wasi.random_get = (pointer, length) => {
    crypto.getRandomValues(new Uint8Array(memory.buffer, pointer >>> 0, length));
    return 0;
  };
  const instance = await WebAssembly.instantiate(module, {
    wasi_snapshot_preview1: wasi,
    wrenfield: {
      now_ms: () => Date.now(),
      random_fill: (pointer, length) => crypto.getRandomValues(new Uint8Array(memory.buffer, pointer >>> 0, length)),
      collate: (a, aLength, b, bLength) => Math.sign(collator.compare(units(a, aLength), units(b, bLength))),
      collation_ranks: (textsPointer, endsPointer, count, ranksPointer) => {
        const ends = new Uint32Array(memory.buffer, endsPointer >>> 0, count);
        const all = units(textsPointer, count > 0 ? ends[count - 1] : 0);
        const texts = Array.from(ends, (end, i) => all.slice(i === 0 ? 0 : ends[i - 1], end));
        const order = texts.map((_, i) => i).sort((a, b) => collator.compare(texts[a], texts[b]));
        const ranks = new Uint32Array(memory.buffer, ranksPointer >>> 0, count);
        let rank = 0;
        order.forEach((index, at) => {
          if (at > 0 && collator.compare(texts[order[at - 1]], texts[index]) !== 0) rank += 1;
          ranks[index] = rank;
        });
      },
      local_offset_minutes: (ms) => -new Date(ms).getTimezoneOffset() | 0,
    },
  });
  const exports = instance.exports;
  memory = exports.memory;
  exports._initialize();
  return exports;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Copies `text` into the module: one allocation, so memory grows once.
export function place(exports, text) {
  const capacity = text.length * 3;
  const pointer = exports.wf_alloc(capacity) >>> 0;
  const length = encoder.encodeInto(text, new Uint8Array(exports.memory.buffer, pointer, capacity)).written;
  return { pointer, length };
}

export const answerText = (exports, pointer) =>
  decoder.decode(new Uint8Array(exports.memory.buffer, pointer >>> 0, exports.wf_answer_len() >>> 0));

// One call through the call table: name and arguments in, answer text out.
export function call(exports, name, argsText) {
  const nameBytes = place(exports, name);
  const args = place(exports, argsText);
  const answer = answerText(exports, exports.wf_call(nameBytes.pointer, nameBytes.length, args.pointer, args.length));
  exports.wf_free(nameBytes.pointer);
  exports.wf_free(args.pointer);
  return answer;
}

// Engine is the one typed facade over engine.wasm's call table: a JSON object
// in, the call's result out, synchronously. Views and drivers call the engine
// only through it and never re-derive a data rule.
//
// Made by loadEngine (engineLoader.ts); one instance lives for the life of the
// page. Not re-entrant: the answer buffer is reused by the next call, which
// the page's single thread guarantees is not running yet.

import type { Change, RecordsReport, RecordsState } from './entities';

// What engine.wasm exports besides `_initialize`, which the loader runs.
export interface EngineExports {
  memory: WebAssembly.Memory;
  wf_alloc(size: number): number;
  wf_free(pointer: number): void;
  wf_call(namePointer: number, nameLength: number, argsPointer: number, argsLength: number): number;
  wf_answer_len(): number;
}

type Answer<T> = { ok: T } | { error: string };

// UTF-8 needs at most three bytes per UTF-16 code unit.
const kMaxUtf8BytesPerUnit = 3;

export class Engine {
  private readonly encoder = new TextEncoder();
  private readonly decoder = new TextDecoder();

  constructor(private readonly exports: EngineExports) {}

  // The result of call `name`; throws an Error carrying the engine's message
  // when the engine answers with an error.
  call<T>(name: string, args: object = {}): T {
    const answer = JSON.parse(this.callText(name, JSON.stringify(args))) as Answer<T>;
    if ('error' in answer) throw new Error(answer.error);
    return answer.ok;
  }

  // The answer text, {"ok": …} or {"error": "…"}, for an argument text passed
  // as it is: for callers that already hold JSON text.
  callText(name: string, argsText: string): string {
    const { memory, wf_alloc, wf_free, wf_call, wf_answer_len } = this.exports;
    const capacity = Math.max(1, (name.length + argsText.length) * kMaxUtf8BytesPerUnit);
    const pointer = wf_alloc(capacity) >>> 0;
    if (pointer === 0) throw new Error('engine.wasm is out of memory');
    try {
      const bytes = new Uint8Array(memory.buffer, pointer, capacity);
      const nameLength = this.encoder.encodeInto(name, bytes).written;
      const argsLength = this.encoder.encodeInto(argsText, bytes.subarray(nameLength)).written;
      const answer = wf_call(pointer, nameLength, pointer + nameLength, argsLength) >>> 0;
      // Read the buffer afresh: the call may have grown memory and replaced it.
      return this.decoder.decode(new Uint8Array(memory.buffer, answer, wf_answer_len() >>> 0));
    } finally {
      wf_free(pointer);
    }
  }

  // Bytes of linear memory the engine holds now; it only ever grows.
  get memoryBytes(): number {
    return this.exports.memory.buffer.byteLength;
  }

  // The product version the engine was built as, e.g. "0.1.1".
  version(): string {
    return this.call<string>('version');
  }

  // Folds changes into the session's materializer (in any order, duplicates
  // and invalid changes welcome) and reports the records this rebuilt.
  materializerAdd(changes: readonly Change[]): RecordsReport {
    return this.call<RecordsReport>('materializer.add', { changes });
  }

  // Every folded record of the session's materializer, all five maps.
  materializerState(): RecordsState {
    return this.call<RecordsState>('materializer.state');
  }
}

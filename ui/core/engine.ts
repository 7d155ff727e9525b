// Engine is the one typed facade over engine.wasm's call table: a JSON object
// in, the call's result out, synchronously. Views and drivers call the engine
// only through it and never re-derive a data rule.
//
// Made by loadEngine (engineLoader.ts); one instance lives for the life of the
// page. Not re-entrant: the answer buffer is reused by the next call, which
// the page's single thread guarantees is not running yet.

import type { Change, Due, RecordsReport, RecordsState } from './entities';

// What engine.wasm exports besides `_initialize`, which the loader runs.
export interface EngineExports {
  memory: WebAssembly.Memory;
  wf_alloc(size: number): number;
  wf_free(pointer: number): void;
  wf_call(namePointer: number, nameLength: number, argsPointer: number, argsLength: number): number;
  wf_answer_len(): number;
  // Replaces the store session's state by the changes in the text: stored
  // rows (rows = 1) or changes (rows = 0). Answers {"ok":{"skippedRows":N}}
  // or {"error"}.
  wf_store_load(textPointer: number, textLength: number, rows: number): number;
  // The records rebuilt since the last report, as materializer.add answers.
  wf_changed(): number;
  // Changes whenever the session's state may read differently.
  wf_state_epoch(): number;
}

export interface TaskPatch {
  title?: string;
  projectId?: string | null;
  sectionId?: string | null;
  priority?: number;
  due?: Due | null;
  description?: string;
}

export interface ProjectChanges {
  name?: string;
  description?: string;
  color?: string | null;
}

export interface PageChanges {
  title?: string;
  icon?: string | null;
  content?: string;
}

// The arguments of each store operation, by operation name (the call is
// "store." + the name). Optional members may be left out.
export interface StoreOperations {
  addTask: {
    title: string;
    projectId: string | null;
    priority: number;
    due: Due | null;
    sectionId?: string | null;
    description?: string;
  };
  completeTask: { taskId: string; today: string };
  uncompleteTask: { taskId: string };
  editTask: { taskId: string; patch: TaskPatch };
  deleteTask: { taskId: string };
  addProject: {
    name: string;
    parentId?: string | null;
    color?: string | null;
    description?: string;
    beforeId?: string | null;
  };
  updateProject: { projectId: string } & ProjectChanges;
  moveProject: { projectId: string; parentId: string | null };
  placeProject: { projectId: string; parentId: string | null; beforeId: string | null };
  renameProject: { projectId: string; name: string };
  setProjectFavorite: { projectId: string; favorite: boolean };
  setProjectArchived: { projectId: string; archived: boolean };
  deleteProject: { projectId: string };
  addSection: { projectId: string; name: string };
  renameSection: { sectionId: string; name: string };
  deleteSection: { sectionId: string };
  addPage: {
    projectId: string | null;
    title: string;
    parentId?: string | null;
    icon?: string | null;
    content?: string;
  };
  updatePage: { pageId: string } & PageChanges;
  movePage: { pageId: string; parentId: string | null; beforeId?: string | null };
  setPageHome: { pageId: string; projectId: string | null };
  linkPage: { pageId: string; projectId: string };
  unlinkPage: { pageId: string; projectId: string };
  deletePage: { pageId: string };
}

export type StoreOperationName = keyof StoreOperations;

// What a store operation did: the changes it built and applied to the
// session (in order, for the change log), the new id of what it added (else
// null) and the records those changes rebuilt.
export interface StoreOutcome {
  readonly changes: readonly Change[];
  readonly result: string | null;
  readonly records: RecordsReport;
}

// What loading the change log gave: every record, and how many stored rows
// were left out because their value_json is not JSON (they stay in the file).
export interface LogLoad {
  readonly records: RecordsReport;
  readonly skippedRows: number;
}

type Answer<T> = { ok: T } | { error: string };

// Kept answers of reads: a view's selectors, their counts in the header and
// sidebar, and the rows' lookups share them while the state stays. Far more
// than one screen asks for; a bound only against a caller that varies its
// arguments without end.
const kKeptReads = 512;

// UTF-8 needs at most three bytes per UTF-16 code unit.
const kMaxUtf8BytesPerUnit = 3;

export class Engine {
  private readonly encoder = new TextEncoder();
  private readonly decoder = new TextDecoder();

  private readonly keptReads = new Map<string, unknown>();
  private keptEpoch = -1;

  constructor(private readonly exports: EngineExports) {}

  // The result of call `name`; throws an Error carrying the engine's message
  // when the engine answers with an error.
  call<T>(name: string, args: object = {}): T {
    return resultOf<T>(this.callText(name, JSON.stringify(args)));
  }

  // The result of a call that only reads the session's state (a selector),
  // asked again with the same arguments: the answer of the first ask while
  // the state has not moved since. The result is shared: treat it as
  // read-only. Refusals are not kept.
  read<T>(name: string, args: object = {}): T {
    const epoch = this.exports.wf_state_epoch();
    if (epoch !== this.keptEpoch) {
      this.keptReads.clear();
      this.keptEpoch = epoch;
    }
    const argsText = JSON.stringify(args);
    const key = `${name}\u0000${argsText}`;
    if (this.keptReads.has(key)) return this.keptReads.get(key) as T;
    const result = resultOf<T>(this.callText(name, argsText));
    if (this.keptReads.size >= kKeptReads) this.keptReads.clear();
    this.keptReads.set(key, result);
    return result;
  }

  // The answer text, {"ok": …} or {"error": "…"}, for an argument text passed
  // as it is: for callers that already hold JSON text.
  callText(name: string, argsText: string): string {
    const { memory, wf_free, wf_call } = this.exports;
    const capacity = Math.max(1, (name.length + argsText.length) * kMaxUtf8BytesPerUnit);
    const pointer = this.allocate(capacity);
    try {
      const bytes = new Uint8Array(memory.buffer, pointer, capacity);
      const nameLength = this.encoder.encodeInto(name, bytes).written;
      const argsLength = this.encoder.encodeInto(argsText, bytes.subarray(nameLength)).written;
      return this.answerAt(wf_call(pointer, nameLength, pointer + nameLength, argsLength));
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

  // Starts the store session for the database of `nodeId`: a fresh clock,
  // an empty state.
  storeOpen(nodeId: string): void {
    this.call('store.open', { nodeId });
  }

  // Replaces the store session's state by the change log's rows, given as
  // the JSON text of db_all's answer (as a string or as its UTF-8 bytes; read
  // where it lies, never parsed here), and seeds the clock from them. Throws
  // the engine's message for malformed text, with the session as it was.
  storeLoadRows(rows: string | Uint8Array): LogLoad {
    const { wf_free, wf_store_load, wf_changed } = this.exports;
    const { pointer, length } = typeof rows === 'string' ? this.place(rows) : this.placeBytes(rows);
    let loaded: string;
    try {
      loaded = this.answerAt(wf_store_load(pointer, length, 1));
    } finally {
      // Freed before the report, which is then built in the text's room.
      wf_free(pointer);
    }
    const { skippedRows } = resultOf<{ skippedRows: number }>(loaded);
    return { records: resultOf<RecordsReport>(this.answerAt(wf_changed())), skippedRows };
  }

  storeState(): RecordsState {
    return this.call<RecordsState>('store.state');
  }

  // The page's content text, or null for an unknown page.
  storePageContent(pageId: string): string | null {
    return this.call<string | null>('store.pageContent', { pageId });
  }

  // Checks the operation against the session's state and, when it passes,
  // applies its changes to the session. Throws the user's message otherwise,
  // with nothing applied.
  storeOperation<K extends StoreOperationName>(name: K, args: StoreOperations[K]): StoreOutcome {
    return this.call<StoreOutcome>(`store.${name}`, args);
  }

  // The HLCs of the rows to delete among page-content rows {hlc, entity, id,
  // field, value_json, synced}, given as the JSON text of db_all's answer.
  pruneSuperseded(rowsText: string): string[] {
    return resultOf<string[]>(this.callText('pruneSuperseded', `{"rows":${rowsText}}`));
  }

  isProjectDeleted(id: string): boolean {
    return this.call<boolean>('isProjectDeleted', { id });
  }

  isProjectArchived(id: string): boolean {
    return this.call<boolean>('isProjectArchived', { id });
  }

  // Deleted or archived, by chain: in no active tree.
  isProjectHidden(id: string): boolean {
    return this.call<boolean>('isProjectHidden', { id });
  }

  private allocate(size: number): number {
    const pointer = this.exports.wf_alloc(size) >>> 0;
    if (pointer === 0) throw new Error('engine.wasm is out of memory');
    return pointer;
  }

  // Read the buffer afresh: the call may have grown memory and replaced it.
  private answerAt(pointer: number): string {
    const { memory, wf_answer_len } = this.exports;
    return this.decoder.decode(new Uint8Array(memory.buffer, pointer >>> 0, wf_answer_len() >>> 0));
  }

  // Copies `text` into the module as UTF-8. Room for one byte per code unit
  // comes first, which a change log (nearly all ASCII) fills exactly; only
  // text beyond ASCII is moved once into room for the worst case of the rest.
  // Callers free the pointer.
  private placeBytes(bytes: Uint8Array): { pointer: number; length: number } {
    const pointer = this.allocate(Math.max(1, bytes.length));
    new Uint8Array(this.exports.memory.buffer, pointer, bytes.length).set(bytes);
    return { pointer, length: bytes.length };
  }

  private place(text: string): { pointer: number; length: number } {
    const { memory, wf_free } = this.exports;
    const first = this.allocate(Math.max(1, text.length));
    const copied = this.encoder.encodeInto(text, new Uint8Array(memory.buffer, first, text.length));
    if (copied.read === text.length) return { pointer: first, length: copied.written };
    const capacity = copied.written + (text.length - copied.read) * kMaxUtf8BytesPerUnit;
    let pointer: number;
    try {
      pointer = this.allocate(capacity);
    } catch (failure) {
      wf_free(first);
      throw failure;
    }
    const bytes = new Uint8Array(memory.buffer);
    bytes.copyWithin(pointer, first, first + copied.written);
    wf_free(first);
    const rest = this.encoder.encodeInto(
      text.slice(copied.read),
      new Uint8Array(memory.buffer, pointer + copied.written, capacity - copied.written),
    );
    return { pointer, length: copied.written + rest.written };
  }
}

// The result of an answer text; throws an Error carrying the engine's
// message for an error answer.
function resultOf<T>(answerText: string): T {
  const answer = JSON.parse(answerText) as Answer<T>;
  if ('error' in answer) throw new Error(answer.error);
  return answer.ok;
}

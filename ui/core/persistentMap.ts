// PersistentMap: an immutable map from id to value, in insertion order,
// whose changed versions share almost everything with the version they came
// from. The state snapshot holds one per entity kind, so that publishing
// one changed record of 100,000 costs a few hundred pointer copies instead
// of a copy of the whole map. Views read it as a ReadonlyMap.
//
// Representation: values sit by position in chunks of kChunkSize; a new
// version copies the list of chunks and each chunk it writes to, nothing
// else. Positions never change (ids are only ever added, never removed), so
// the ids by position and the position of each id live in a KeyTable that
// the versions of one line share and that only grows at its end: a version
// sees the first `size` positions of it. A version that adds ids while a
// later version already added its own (a branch off an older version) takes
// its own copy of the table first, so branches never see each other's ids.
//
// Costs: get and has are a hash lookup and an array index; a setAll of k
// entries costs O(size / kChunkSize + k · kChunkSize) at most.
// Page thread only; nothing here is ever modified once handed out.

const kChunkBits = 8;
const kChunkSize = 1 << kChunkBits;
const kChunkMask = kChunkSize - 1;

// Ids by position and positions by id, append-only.
class KeyTable {
  readonly ids: string[] = [];
  readonly positions = new Map<string, number>();

  // A table holding only the first `size` ids of this one.
  prefix(size: number): KeyTable {
    const table = new KeyTable();
    for (let position = 0; position < size; position++) table.append(this.ids[position]!);
    return table;
  }

  append(id: string): number {
    const position = this.ids.length;
    this.ids.push(id);
    this.positions.set(id, position);
    return position;
  }
}

export class PersistentMap<V> implements ReadonlyMap<string, V> {
  private constructor(
    private readonly table: KeyTable,
    private readonly chunks: readonly (readonly V[])[],
    readonly size: number,
  ) {
    Object.freeze(this);
  }

  static empty<V>(): PersistentMap<V> {
    return new PersistentMap<V>(new KeyTable(), [], 0);
  }

  get(id: string): V | undefined {
    const position = this.positionOf(id);
    return position === undefined ? undefined : this.valueAt(position);
  }

  has(id: string): boolean {
    return this.positionOf(id) !== undefined;
  }

  // The map with each entry's value in place, in entry order: an id it
  // holds keeps its place, a new id goes last (a later entry for the same id
  // wins). With no entries it is this very map; this map never changes.
  setAll(entries: readonly (readonly [string, V])[]): PersistentMap<V> {
    if (entries.length === 0) return this;
    let table = this.table;
    let size = this.size;
    const chunks = this.chunks.slice();
    const written = new Set<number>();
    for (const [id, value] of entries) {
      let position = table.positions.get(id);
      if (position === undefined || position >= size) {
        if (table.ids.length !== size) table = table.prefix(size);
        position = table.append(id);
        size += 1;
      }
      const chunk = position >> kChunkBits;
      if (!written.has(chunk)) {
        written.add(chunk);
        chunks[chunk] = chunks[chunk]?.slice() ?? [];
      }
      (chunks[chunk] as V[])[position & kChunkMask] = value;
    }
    return new PersistentMap(table, chunks, size);
  }

  *entries(): MapIterator<[string, V]> {
    for (let position = 0; position < this.size; position++) {
      yield [this.table.ids[position]!, this.valueAt(position)];
    }
  }

  *keys(): MapIterator<string> {
    for (let position = 0; position < this.size; position++) yield this.table.ids[position]!;
  }

  *values(): MapIterator<V> {
    for (let position = 0; position < this.size; position++) yield this.valueAt(position);
  }

  [Symbol.iterator](): MapIterator<[string, V]> {
    return this.entries();
  }

  forEach(callback: (value: V, id: string, map: ReadonlyMap<string, V>) => void, thisArg?: unknown): void {
    for (let position = 0; position < this.size; position++) {
      callback.call(thisArg, this.valueAt(position), this.table.ids[position]!, this);
    }
  }

  private positionOf(id: string): number | undefined {
    const position = this.table.positions.get(id);
    return position !== undefined && position < this.size ? position : undefined;
  }

  private valueAt(position: number): V {
    return this.chunks[position >> kChunkBits]![position & kChunkMask]!;
  }
}

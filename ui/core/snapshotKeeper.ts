// SnapshotKeeper holds the published state snapshot and builds each next one
// from the engine's report of the records a fold rebuilt. Whatever did not
// change keeps its identity, so views can compare by identity and React can
// skip them: a map without reported records is the same Map; a reported
// record whose content equals the one it replaces is left as it was (a change
// that set a field to its current value); a report that changes nothing gives
// back the very same snapshot.
//
// A snapshot is never modified after it is handed out: a changed map is a
// new PersistentMap that shares all but the written chunks with the one
// before, so an apply costs about the size of the report, not of the state.
// New ids go last, in the order of the report; existing ids keep their place.
//
// Owned by the data provider, one per open database, on the page's single
// thread.

import { kMapNames, type MapName, type RecordsByMap, type RecordsOf, type RecordsReport } from './entities';
import { PersistentMap } from './persistentMap';

// The state snapshot as the keeper builds it; views read it as a StateSnapshot.
export type KeptSnapshot = { readonly [K in MapName]: PersistentMap<RecordsByMap[K]> };

type SnapshotDraft = { -readonly [K in MapName]: KeptSnapshot[K] };

export function emptySnapshot(): KeptSnapshot {
  const empty: KeptSnapshot = {
    tasks: PersistentMap.empty(),
    projects: PersistentMap.empty(),
    sections: PersistentMap.empty(),
    pages: PersistentMap.empty(),
    pageLinks: PersistentMap.empty(),
  };
  return Object.freeze(empty);
}

export class SnapshotKeeper {
  private snapshot = emptySnapshot();

  get current(): KeptSnapshot {
    return this.snapshot;
  }

  // The snapshot with the reported records in place; it becomes current.
  apply(report: RecordsReport): KeptSnapshot {
    const draft: SnapshotDraft = { ...this.snapshot };
    let changed = false;
    for (const name of kMapNames) changed = mergeInto(draft, name, report[name]) || changed;
    if (changed) this.snapshot = Object.freeze(draft);
    return this.snapshot;
  }

  // Back to the empty snapshot, for a state rebuilt from scratch.
  reset(): KeptSnapshot {
    this.snapshot = emptySnapshot();
    return this.snapshot;
  }
}

// Replaces draft[name] by a new map holding the records that differ from what
// it has; leaves it alone (and answers false) when none does.
function mergeInto<K extends MapName>(
  draft: { [P in K]: PersistentMap<RecordsByMap[P]> },
  name: K,
  records: RecordsOf<K> | undefined,
): boolean {
  if (!records) return false;
  const map = draft[name];
  const changed: [string, RecordsByMap[K]][] = [];
  for (const id of Object.keys(records)) {
    const record = records[id]!;
    const before = map.get(id);
    if (before !== undefined && sameJson(before, record)) continue;
    changed.push([id, published(record)]);
  }
  if (changed.length === 0) return false;
  draft[name] = map.setAll(changed);
  return true;
}

// Equal JSON values, object members in the same order (equal JSON texts).
function sameJson(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  if (Array.isArray(a) || Array.isArray(b)) {
    return Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((x, i) => sameJson(x, b[i]));
  }
  const aKeys = Object.keys(a);
  const bKeys = Object.keys(b);
  const aValues = a as Record<string, unknown>;
  const bValues = b as Record<string, unknown>;
  return aKeys.length === bKeys.length && aKeys.every((key, i) => key === bKeys[i] && sameJson(aValues[key], bValues[key]));
}

// Records are shared by every later snapshot; in development a view that
// tries to modify one fails at once instead of corrupting them all.
function published<T>(record: T): T {
  return import.meta.env.DEV ? deepFreeze(record) : record;
}

function deepFreeze<T>(value: T): T {
  if (typeof value === 'object' && value !== null && !Object.isFrozen(value)) {
    for (const child of Object.values(value)) deepFreeze(child);
    Object.freeze(value);
  }
  return value;
}

// PersistentMap against a plain Map as the model: every version, old ones
// included, reads exactly like the Map it stands for, through every member
// a view uses; versions share what they did not write, branches off older
// versions stay apart, and chunk edges hold.
import { describe, expect, it } from 'vitest';

import { PersistentMap } from './persistentMap';
import { Random, countFrom, seedFrom } from './testing/randomJson';

type Version = { map: PersistentMap<number>; model: Map<string, number> };

// Applies entries to the model the way setAll promises: a known id keeps its
// place, a new one goes last, a later entry wins.
function modelAfter(model: ReadonlyMap<string, number>, entries: readonly [string, number][]): Map<string, number> {
  const next = new Map(model);
  for (const [id, value] of entries) next.set(id, value);
  return next;
}

// Everything a view can read of a map, as one text: the same function reads
// the PersistentMap and its model.
function readings(map: ReadonlyMap<string, number>, probes: readonly string[]): string {
  const visited: [string, number][] = [];
  map.forEach((value, id) => visited.push([id, value]));
  return JSON.stringify({
    size: map.size,
    iterated: [...map],
    entries: [...map.entries()],
    keys: [...map.keys()],
    values: [...map.values()],
    visited,
    gets: probes.map((id) => [map.get(id) ?? 'absent', map.has(id)]),
  });
}

function expectReadsAs(map: PersistentMap<number>, model: ReadonlyMap<string, number>, probes: readonly string[]) {
  expect(readings(map, probes)).toBe(readings(model, probes));
}

describe('PersistentMap', () => {
  it('starts empty', () => {
    expectReadsAs(PersistentMap.empty(), new Map(), ['a', '', 'constructor', '__proto__']);
  });

  it('puts new ids last, keeps the place of known ones, and lets a later entry win', () => {
    const first = PersistentMap.empty<number>().setAll([
      ['a', 1],
      ['b', 2],
    ]);
    const second = first.setAll([
      ['c', 3],
      ['a', 10],
      ['c', 30],
      ['d', 4],
    ]);
    expectReadsAs(second, new Map([['a', 10], ['b', 2], ['c', 30], ['d', 4]]), ['a', 'c', 'e']);
    expectReadsAs(first, new Map([['a', 1], ['b', 2]]), ['a', 'c', 'd']);
  });

  it('answers the very same map for no entries, a new one for any entry', () => {
    const map = PersistentMap.empty<number>().setAll([['a', 1]]);
    expect(map.setAll([])).toBe(map);
    const same = map.setAll([['a', 1]]);
    expect(same).not.toBe(map);
    expectReadsAs(same, new Map([['a', 1]]), ['a']);
  });

  it('calls forEach with the given this and itself', () => {
    const map = PersistentMap.empty<number>().setAll([['a', 1]]);
    const self = { calls: 0 };
    map.forEach(function (this: typeof self, _value, _id, seen) {
      expect(seen).toBe(map);
      this.calls += 1;
    }, self);
    expect(self.calls).toBe(1);
  });

  it('cannot be changed in place', () => {
    const map = PersistentMap.empty<number>().setAll([['a', 1]]);
    expect(Object.isFrozen(map)).toBe(true);
    expect(() => Object.assign(map, { size: 5 })).toThrow(TypeError);
  });

  it('keeps versions apart across chunk edges', () => {
    const ids = Array.from({ length: 1000 }, (_, n) => `id${n}`);
    const full = PersistentMap.empty<number>().setAll(ids.map((id, n) => [id, n]));
    const model = new Map(ids.map((id, n) => [id, n]));
    const edges = [0, 255, 256, 511, 512, 999];
    const edited = full.setAll(edges.map((n) => [ids[n]!, -n]));
    expectReadsAs(edited, modelAfter(model, edges.map((n) => [ids[n]!, -n])), ids);
    expectReadsAs(full, model, ids);
  });

  it('keeps a branch off an older version apart from the newer one', () => {
    const base = PersistentMap.empty<number>().setAll([['a', 1]]);
    const newer = base.setAll([['b', 2]]);
    // 'b' first: the shared table already knows it, from the newer version.
    const branch = base.setAll([
      ['b', 20],
      ['c', 3],
    ]);
    const newest = newer.setAll([['d', 4]]);
    expectReadsAs(base, new Map([['a', 1]]), ['a', 'b', 'c', 'd']);
    expectReadsAs(newer, new Map([['a', 1], ['b', 2]]), ['a', 'b', 'c', 'd']);
    expectReadsAs(branch, new Map([['a', 1], ['b', 20], ['c', 3]]), ['a', 'b', 'c', 'd']);
    expectReadsAs(newest, new Map([['a', 1], ['b', 2], ['d', 4]]), ['a', 'b', 'c', 'd']);
  });

  it('reads like its model through random edits of random versions', () => {
    const seed = seedFrom('WRENFIELD_PERSISTENT_MAP_SEED', 20250312);
    const random = new Random(seed);
    const ids = Array.from({ length: 700 }, (_, n) => `id${n}`);
    const versions: Version[] = [{ map: PersistentMap.empty(), model: new Map() }];
    for (let step = 0; step < countFrom('WRENFIELD_PERSISTENT_MAP_STEPS', 200); step++) {
      // Mostly the newest version, as the snapshot keeper does; sometimes an older one.
      const from = random.chance(0.8) ? versions[versions.length - 1]! : random.pick(versions);
      const count = random.chance(0.9) ? random.between(1, 4) : random.between(100, 400);
      const entries = Array.from({ length: count }, (): [string, number] => [random.pick(ids), random.int(1000)]);
      versions.push({ map: from.map.setAll(entries), model: modelAfter(from.model, entries) });
    }
    // Checked only now, after every later version was made from them.
    for (const { map, model } of versions) expectReadsAs(map, model, ids);
    expect(versions[versions.length - 1]!.map.size, `seed ${seed}`).toBeGreaterThan(256);
  });
});

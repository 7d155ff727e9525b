// The "Insert page link" search against the real engine.wasm: which groups
// and rows it offers, in which order, and what a query keeps.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../../core/engine';
import { loadEngine } from '../../core/engineLoader';
import { stampedChanges } from '../../core/testing/stampedChanges';
import { kMapNames, type StateSnapshot } from '../../core/entities';
import { pageSearchGroups } from './pageSearch';

let engine: Engine;
let state: StateSnapshot;

const change = stampedChanges();

const page = (id: string, title: string, projectId: string | null, parentId: string | null = null) => [
  change('page', id, 'title', title),
  change('page', id, 'projectId', projectId),
  change('page', id, 'parentId', parentId),
];

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
  engine.materializerAdd([
    change('project', 'home', 'name', 'Home'),
    change('project', 'work', 'name', 'Work'),
    change('project', 'old', 'name', 'Old'),
    change('project', 'old', 'archived', true),
    ...page('notes', '  ', null),
    ...page('plans', 'Garden plans', 'home'),
    ...page('beds', 'Raised beds', 'home', 'plans'),
    ...page('shared', 'Shared budget', 'work'),
    change('pagelink', 'shared|home', 'pageId', 'shared'),
    change('pagelink', 'shared|home', 'projectId', 'home'),
    ...page('gone', 'Gone plans', 'home'),
    change('page', 'gone', 'deleted', true),
    ...page('attic', 'Attic plans', 'old'),
  ]);
  const records = engine.materializerState();
  state = Object.fromEntries(kMapNames.map((name) => [name, new Map(Object.entries(records[name]))])) as unknown as StateSnapshot;
});

const shown = (query: string) =>
  pageSearchGroups(engine, state, query).map((group) => [group.label, group.rows.map((row) => `${row.depth} ${row.title}`)]);

describe('page search', () => {
  it('offers "Pages", then the live projects in tree order, each with its own tree', () => {
    // A linked root stays in its home's group; archived projects and deleted pages are left out.
    expect(shown('')).toEqual([
      ['Pages', ['1 Untitled']],
      ['Home', ['1 Garden plans', '2 Raised beds']],
      ['Work', ['1 Shared budget']],
    ]);
  });

  it('keeps the titles holding the query, ignoring case and the white space around it, all at the first level', () => {
    expect(shown('  PLANS ')).toEqual([['Home', ['1 Garden plans']]]);
    expect(shown('beds')).toEqual([['Home', ['1 Raised beds']]]);
    expect(shown('untitled')).toEqual([['Pages', ['1 Untitled']]]);
    expect(shown('nothing like it')).toEqual([]);
  });
});

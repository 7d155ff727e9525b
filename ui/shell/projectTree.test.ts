// The project-tree facade against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import { stampedChanges } from '../core/testing/stampedChanges';
import {
  archivedProjects,
  deleteProjectMessage,
  dropVerdict,
  flattenProjectTree,
  parentChoices,
  projectMark,
  projectTree,
} from './projectTree';

let engine: Engine;

const stamped = stampedChanges();
const change = (id: string, field: string, value: unknown) => stamped('project', id, field, value);

// Work > Errands > Shop > Aisle (4 levels), Home, and Old (archived).
beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
  engine.materializerAdd([
    change('work', 'name', 'Work'),
    change('errands', 'name', 'Errands'),
    change('errands', 'parentId', 'work'),
    change('shop', 'name', 'Shop'),
    change('shop', 'parentId', 'errands'),
    change('aisle', 'name', 'Aisle'),
    change('aisle', 'parentId', 'shop'),
    change('home', 'name', 'Home'),
    change('old', 'name', 'Old'),
    change('old', 'archived', true),
  ]);
});

describe('project tree', () => {
  it('lists the active tree, folded or not, and the archived group', () => {
    expect(projectTree(engine).map((row) => `${row.project}@${row.depth}`)).toEqual([
      'home@1',
      'work@1',
      'errands@2',
      'shop@3',
      'aisle@4',
    ]);
    expect(flattenProjectTree(engine, ['errands']).map((row) => row.project)).toEqual(['home', 'work', 'errands']);
    expect(archivedProjects(engine)).toEqual(['old']);
  });

  it('keeps the depth limit in parent choices and drops', () => {
    const disabled = parentChoices(engine, 'home').filter((choice) => choice.disabled);
    expect(disabled.map((choice) => choice.project)).toEqual(['aisle']);
    expect(dropVerdict(engine, 'home', { kind: 'project', id: 'aisle', zone: 'inside' })).toEqual({
      verdict: 'invalid',
    });
    expect(dropVerdict(engine, 'home', { kind: 'project', id: 'aisle', zone: 'after' })).toEqual({
      verdict: 'move',
      parentId: 'shop',
      beforeId: null,
    });
    expect(dropVerdict(engine, 'errands', { kind: 'project', id: 'shop', zone: 'inside' })).toEqual({
      verdict: 'invalid',
    });
    expect(dropVerdict(engine, 'errands', { kind: 'project', id: 'work', zone: 'inside' })).toEqual({
      verdict: 'noop',
    });
    expect(dropVerdict(engine, 'errands', null)).toEqual({ verdict: 'none' });
  });

  it('marks projects and words the delete confirmation', () => {
    expect(projectMark(engine, null, 'abc')).toEqual({ light: '#eb8909', dark: '#eb8909', derived: true });
    expect(projectMark(engine, 'charcoal', 'abc')).toEqual({ light: '#4a4a4a', dark: '#b4b4b4', derived: false });
    expect(deleteProjectMessage(engine, 'errands')).toBe(
      'Delete project "Errands" and its 2 sub-projects? Their tasks will disappear too.',
    );
    expect(() => deleteProjectMessage(engine, 'nope')).toThrow('Unknown project: nope');
  });
});

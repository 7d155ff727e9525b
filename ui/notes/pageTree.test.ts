// The page-tree and task-view facades against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import { stampedChanges } from '../core/testing/stampedChanges';
import { sidebarCounts, todayGroups, upcomingSchedule } from '../schedule/taskViews';
import { classifyTarget, deletePageMessage, findLinksInText, flattenTree, treeOfPlace } from './pageTree';

let engine: Engine;

const change = stampedChanges();

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
  engine.materializerAdd([
    change('project', 'home', 'name', 'Home'),
    change('project', 'work', 'name', 'Work'),
    change('task', 'rent', 'title', 'Pay rent'),
    change('task', 'rent', 'projectId', 'home'),
    change('task', 'rent', 'due', { date: '2025-03-12', time: '09:00', recurrence: null }),
    change('task', 'milk', 'title', 'Buy milk'),
    change('task', 'milk', 'due', { date: '2025-03-11', time: null, recurrence: null }),
    change('task', 'trip', 'title', 'Plan trip'),
    change('task', 'trip', 'due', { date: '2025-03-14', time: null, recurrence: null }),
    change('page', 'plans', 'title', 'Plans'),
    change('page', 'plans', 'projectId', 'home'),
    change('page', 'garden', 'title', 'Garden'),
    change('page', 'garden', 'projectId', 'home'),
    change('page', 'garden', 'parentId', 'plans'),
    change('page', 'shared', 'title', 'Shared'),
    change('page', 'shared', 'projectId', 'work'),
    change('page', 'shared', 'order', -1),
    change('pagelink', 'shared|home', 'pageId', 'shared'),
    change('pagelink', 'shared|home', 'projectId', 'home'),
  ]);
});

describe('task views', () => {
  it('groups today and counts the sidebar', () => {
    expect(todayGroups(engine, '2025-03-12', null)).toEqual({ overdue: ['milk'], allDay: [], timeBlocked: ['rent'] });
    expect(todayGroups(engine, '2025-03-12', 'work')).toEqual({ overdue: [], allDay: [], timeBlocked: [] });
    expect(sidebarCounts(engine, '2025-03-12')).toEqual({ inbox: 2, today: 2, upcoming: 1, projects: { home: 1 } });
  });

  it('spreads the Upcoming days from today on', () => {
    const days = upcomingSchedule(engine, '2025-03-12', '2025-03-12');
    expect(days).toHaveLength(28);
    expect(days[0]).toEqual({ date: '2025-03-12', tasks: ['rent'] });
    expect(days[2]).toEqual({ date: '2025-03-14', tasks: ['trip'] });
  });
});

describe('page tree', () => {
  it('shows a linked root among the project roots with its place', () => {
    expect(treeOfPlace(engine, 'home')).toEqual([
      { page: 'shared', depth: 1, linked: true, home: 'work', hasChildren: false },
      { page: 'plans', depth: 1, linked: false, home: 'home', hasChildren: true },
      { page: 'garden', depth: 2, linked: false, home: 'home', hasChildren: false },
    ]);
    expect(flattenTree(engine, 'home', ['plans']).map((row) => row.page)).toEqual(['shared', 'plans']);
    expect(deletePageMessage(engine, 'plans')).toBe('Delete page "Plans"? Its 1 sub-page is hidden too.');
    expect(() => deletePageMessage(engine, 'nope')).toThrow('Unknown page: nope');
  });

  it('classifies links and finds them in text', () => {
    expect(classifyTarget(engine, 'wrenfield://page/garden')).toEqual({ kind: 'page', pageId: 'garden' });
    expect(classifyTarget(engine, 'HTTPS://Example.com')).toEqual({ kind: 'external', url: 'https://example.com/' });
    expect(findLinksInText(engine, 'see wrenfield://page/plans.')).toEqual([
      { kind: 'text', text: 'see ' },
      { kind: 'page', text: 'wrenfield://page/plans', pageId: 'plans' },
      { kind: 'text', text: '.' },
    ]);
  });
});

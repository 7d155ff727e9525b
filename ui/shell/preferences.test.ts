// The preferences over a storage that may hold anything or fail.
import { describe, expect, it } from 'vitest';

import { kPreferenceKeys, Preferences, type PreferenceStorage } from './preferences';

function memoryStorage(entries: Record<string, string> = {}): PreferenceStorage & { entries: Map<string, string> } {
  const map = new Map(Object.entries(entries));
  return {
    entries: map,
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, value) => void map.set(key, value),
    removeItem: (key) => void map.delete(key),
  };
}

const failing: PreferenceStorage = {
  getItem: () => {
    throw new Error('denied');
  },
  setItem: () => {
    throw new Error('quota');
  },
  removeItem: () => {
    throw new Error('denied');
  },
};

const over = (storage: PreferenceStorage | null) => new Preferences(() => storage);

describe('preferences', () => {
  it('reads the defaults from an empty, failing or missing storage, and drops writes that fail', () => {
    for (const preferences of [over(memoryStorage()), over(failing), over(null)]) {
      expect(preferences.sidebarWidth()).toBe(250);
      expect(preferences.theme()).toBe('system');
      expect(preferences.scheme()).toBe('ember');
      expect(preferences.textSize()).toBe('md');
      expect(preferences.idSet('collapsedProjects').size).toBe(0);
      expect(preferences.archivedGroupOpen()).toBe(false);
      expect(preferences.completedCollapsed()).toBe(false);
      expect(preferences.planPanelOpen()).toBe(true);
      expect(preferences.projectTab('p')).toBe('tasks');
      expect(preferences.lastPage('p')).toBeNull();
      expect(() => preferences.setTheme('dark')).not.toThrow();
      expect(() => preferences.setProjectTab('p', 'notes')).not.toThrow();
    }
  });

  it('reads malformed values as their defaults', () => {
    const preferences = over(
      memoryStorage({
        [kPreferenceKeys.sidebarWidth]: '421',
        [kPreferenceKeys.theme]: 'Dark',
        [kPreferenceKeys.scheme]: 'neon',
        [kPreferenceKeys.textSize]: '',
        [kPreferenceKeys.collapsedProjects]: '{"a":1}',
        [kPreferenceKeys.archivedGroupOpen]: '"open"',
        [kPreferenceKeys.planPanelOpen]: 'shut',
        [kPreferenceKeys.projectTab]: '["notes"]',
        [kPreferenceKeys.lastPage]: 'not json',
      }),
    );
    expect(preferences.sidebarWidth()).toBe(250);
    expect(preferences.theme()).toBe('system');
    expect(preferences.scheme()).toBe('ember');
    expect(preferences.textSize()).toBe('md');
    expect(preferences.idSet('collapsedProjects').size).toBe(0);
    expect(preferences.archivedGroupOpen()).toBe(false);
    expect(preferences.planPanelOpen()).toBe(true);
    expect(preferences.projectTab('0')).toBe('tasks');
    expect(preferences.lastPage('p')).toBeNull();
  });

  it('keeps only the string elements of sets and the string entries of maps', () => {
    const preferences = over(
      memoryStorage({
        [kPreferenceKeys.collapsedPages]: '["a", 1, null, "b", ["c"]]',
        [kPreferenceKeys.collapsedPlanGroups]: '["overdue", "someday", "allDay"]',
        [kPreferenceKeys.lastPage]: '{"p": "page-1", "q": 2, "r": null}',
        [kPreferenceKeys.projectTab]: '{"p": "notes", "q": "tasks", "r": true}',
      }),
    );
    expect([...preferences.idSet('collapsedPages')]).toEqual(['a', 'b']);
    expect([...preferences.idSet('collapsedPlanGroups')]).toEqual(['overdue', 'allDay']);
    expect(preferences.lastPage('p')).toBe('page-1');
    expect(preferences.lastPage('q')).toBeNull();
    expect(['p', 'q', 'r'].map((id) => preferences.projectTab(id))).toEqual(['notes', 'tasks', 'tasks']);
  });

  it('writes each key in its stored form', () => {
    const storage = memoryStorage();
    const preferences = over(storage);
    preferences.setSidebarWidth(300.6);
    preferences.setIdSet('collapsedProjects', new Set(['b', 'a']));
    preferences.setArchivedGroupOpen(true);
    preferences.setCompletedCollapsed(true);
    preferences.setPlanPanelOpen(false);
    preferences.setProjectTab('p', 'notes');
    preferences.setProjectTab('q', 'notes');
    preferences.setProjectTab('q', 'tasks');
    preferences.setLastPage('p', 'page-1');
    expect(Object.fromEntries(storage.entries)).toEqual({
      [kPreferenceKeys.sidebarWidth]: '301',
      [kPreferenceKeys.collapsedProjects]: '["b","a"]',
      [kPreferenceKeys.archivedGroupOpen]: '["open"]',
      [kPreferenceKeys.completedCollapsed]: '["collapsed"]',
      [kPreferenceKeys.planPanelOpen]: 'closed',
      [kPreferenceKeys.projectTab]: '{"p":"notes"}',
      [kPreferenceKeys.lastPage]: '{"p":"page-1"}',
    });
    expect(preferences.sidebarWidth()).toBe(301);
    expect(preferences.archivedGroupOpen()).toBe(true);
    expect(preferences.planPanelOpen()).toBe(false);
  });
});

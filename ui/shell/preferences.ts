// The device's preferences in the web view's local storage: every key the
// UI keeps, with its form and default. Nothing here is synced.
//
// Storage is unreliable by design: a read that throws or finds a malformed
// value gives the default, a write that throws is dropped, and with no
// storage at all every read gives the default. Set-valued keys hold a JSON
// array of strings (other elements are dropped; anything but an array is the
// empty set); map-valued keys a JSON object of strings (other entries are
// dropped; anything but a plain object is the empty map).
import { readSidebarWidth, sidebarWidthText } from './sidebarWidth';

// What the preferences need of the Storage interface.
export type PreferenceStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

export const kPreferenceKeys = {
  sidebarWidth: 'wrenfield.sidebar-width',
  theme: 'wrenfield.theme',
  scheme: 'wrenfield.scheme',
  textSize: 'wrenfield.text-size',
  collapsedProjects: 'wrenfield.collapsedProjects',
  archivedGroupOpen: 'wrenfield.archivedGroupOpen',
  collapsedSections: 'wrenfield.collapsedSections',
  completedCollapsed: 'wrenfield.completedCollapsed',
  planPanelOpen: 'wrenfield.planPanelOpen',
  collapsedPlanGroups: 'wrenfield.collapsedPlanGroups',
  projectTab: 'wrenfield.projectTab',
  lastPage: 'wrenfield.lastPage',
  collapsedPages: 'wrenfield.collapsedPages',
  collapsedSidebarPages: 'wrenfield.collapsedSidebarPages',
} as const;

export const kThemes = ['light', 'dark', 'system'] as const;
export const kSchemes = ['ember', 'slate', 'focus', 'amber', 'moss', 'ocean', 'violet', 'rose'] as const;
export const kTextSizes = ['xs', 'sm', 'md', 'lg', 'xl'] as const;
export const kPlanGroups = ['overdue', 'allDay', 'timeBlocked'] as const;

export type Theme = (typeof kThemes)[number];
export type Scheme = (typeof kSchemes)[number];
export type TextSize = (typeof kTextSizes)[number];
export type PlanGroup = (typeof kPlanGroups)[number];
export type ProjectTab = 'tasks' | 'notes';

type SetKey =
  | 'collapsedProjects'
  | 'collapsedSections'
  | 'collapsedPlanGroups'
  | 'collapsedPages'
  | 'collapsedSidebarPages';

function parsed(text: string | null): unknown {
  if (text === null) return null;
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

function stringSet(text: string | null): ReadonlySet<string> {
  const value = parsed(text);
  if (!Array.isArray(value)) return new Set();
  return new Set(value.filter((item): item is string => typeof item === 'string'));
}

function stringMap(text: string | null): ReadonlyMap<string, string> {
  const value = parsed(text);
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return new Map();
  return new Map(Object.entries(value).filter((entry): entry is [string, string] => typeof entry[1] === 'string'));
}

const oneOf = <T extends string>(choices: readonly T[], text: string | null, fallback: T): T =>
  (choices as readonly (string | null)[]).includes(text) ? (text as T) : fallback;

// The page's own local storage, or null where touching it throws.
export function pageStorage(): PreferenceStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export class Preferences {
  constructor(private readonly storage: () => PreferenceStorage | null = pageStorage) {}

  sidebarWidth(): number {
    return readSidebarWidth(this.read(kPreferenceKeys.sidebarWidth));
  }
  setSidebarWidth(width: number): void {
    this.write(kPreferenceKeys.sidebarWidth, sidebarWidthText(width));
  }

  theme(): Theme {
    return oneOf(kThemes, this.read(kPreferenceKeys.theme), 'system');
  }
  setTheme(theme: Theme): void {
    this.write(kPreferenceKeys.theme, theme);
  }

  scheme(): Scheme {
    return oneOf(kSchemes, this.read(kPreferenceKeys.scheme), 'ember');
  }
  setScheme(scheme: Scheme): void {
    this.write(kPreferenceKeys.scheme, scheme);
  }

  textSize(): TextSize {
    return oneOf(kTextSizes, this.read(kPreferenceKeys.textSize), 'md');
  }
  setTextSize(size: TextSize): void {
    this.write(kPreferenceKeys.textSize, size);
  }

  // The id sets: folded projects, sections, plan groups, pages.
  idSet(key: SetKey): ReadonlySet<string> {
    const ids = stringSet(this.read(kPreferenceKeys[key]));
    if (key !== 'collapsedPlanGroups') return ids;
    return new Set([...ids].filter((id) => (kPlanGroups as readonly string[]).includes(id)));
  }
  setIdSet(key: SetKey, ids: Iterable<string>): void {
    this.writeSet(kPreferenceKeys[key], ids);
  }

  archivedGroupOpen(): boolean {
    return stringSet(this.read(kPreferenceKeys.archivedGroupOpen)).has('open');
  }
  setArchivedGroupOpen(open: boolean): void {
    this.writeSet(kPreferenceKeys.archivedGroupOpen, open ? ['open'] : []);
  }

  completedCollapsed(): boolean {
    return stringSet(this.read(kPreferenceKeys.completedCollapsed)).has('collapsed');
  }
  setCompletedCollapsed(collapsed: boolean): void {
    this.writeSet(kPreferenceKeys.completedCollapsed, collapsed ? ['collapsed'] : []);
  }

  // Open unless stored as closed.
  planPanelOpen(): boolean {
    return this.read(kPreferenceKeys.planPanelOpen) !== 'closed';
  }
  setPlanPanelOpen(open: boolean): void {
    this.write(kPreferenceKeys.planPanelOpen, open ? 'open' : 'closed');
  }

  projectTab(projectId: string): ProjectTab {
    return stringMap(this.read(kPreferenceKeys.projectTab)).get(projectId) === 'notes' ? 'notes' : 'tasks';
  }
  // Tasks is the default, so choosing it removes the project's entry.
  setProjectTab(projectId: string, tab: ProjectTab): void {
    this.updateMap(kPreferenceKeys.projectTab, projectId, tab === 'notes' ? 'notes' : null);
  }

  lastPage(projectId: string): string | null {
    return stringMap(this.read(kPreferenceKeys.lastPage)).get(projectId) ?? null;
  }
  setLastPage(projectId: string, pageId: string): void {
    this.updateMap(kPreferenceKeys.lastPage, projectId, pageId);
  }

  private read(key: string): string | null {
    try {
      return this.storage()?.getItem(key) ?? null;
    } catch {
      return null;
    }
  }

  private write(key: string, text: string): void {
    try {
      this.storage()?.setItem(key, text);
    } catch {
      // Preferences are a convenience: without storage the UI works unsaved.
    }
  }

  private writeSet(key: string, items: Iterable<string>): void {
    this.write(key, JSON.stringify([...items]));
  }

  private updateMap(key: string, entry: string, value: string | null): void {
    const map = new Map(stringMap(this.read(key)));
    if (value === null) map.delete(entry);
    else map.set(entry, value);
    this.write(key, JSON.stringify(Object.fromEntries(map)));
  }
}

// The page's preferences; tests make their own over a fake storage.
export const devicePreferences = new Preferences();

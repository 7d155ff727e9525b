// The shapes of the synced data as the engine hands them to the UI: the five
// kinds of entity record, the due value and its repeat rule, a field-level
// change, and the state snapshot's five maps. Types only: which values a
// field accepts and how records are folded are the engine's rules.
//
// Records come from the engine with `id` first and every field of their kind,
// a default standing in for each field no change has set yet. They are
// shared between snapshots and must never be modified.

export type EntityKind = 'task' | 'project' | 'section' | 'page' | 'pagelink';

// One field-level change; its `hlc` names it. An absent value counts as null.
export interface Change {
  readonly hlc: string;
  readonly entity: EntityKind;
  readonly id: string;
  readonly field: string;
  readonly value?: unknown;
}

// A repeat rule. Rules made here always carry unit, interval and
// fromCompletion; rules from other devices may lack fields or hold other
// values, which the engine's recurrence rules read defensively.
export interface Recurrence {
  readonly unit: 'day' | 'week' | 'month' | 'weekday';
  readonly interval: number;
  readonly weekdays?: readonly number[];
  readonly dayOfMonth?: number;
  readonly fromCompletion: boolean;
}

// A task's due value: a local calendar date, optionally a time or a time
// range within that day, optionally a repeat rule.
export interface Due {
  readonly date: string; // YYYY-MM-DD
  readonly time: string | null; // HH:MM
  readonly endTime?: string | null; // HH:MM, later than time
  readonly recurrence: Recurrence | null;
}

export interface Task {
  readonly id: string;
  readonly title: string;
  readonly projectId: string | null; // null: the Inbox
  readonly sectionId: string | null;
  readonly priority: number; // 1 (highest) to 3; 4 means none
  readonly due: Due | null;
  readonly completedAt: string | null;
  readonly createdAt: string;
  readonly deleted: boolean;
  readonly description: string; // Markdown
}

export interface Project {
  readonly id: string;
  readonly name: string;
  readonly deleted: boolean;
  readonly parentId: string | null;
  readonly favorite: boolean;
  readonly archived: boolean;
  readonly order: number | null;
  readonly color: string | null; // a palette key
  readonly description: string;
}

export interface Section {
  readonly id: string;
  readonly name: string;
  readonly projectId: string;
  readonly createdAt: string;
  readonly deleted: boolean;
}

export interface Page {
  readonly id: string;
  readonly projectId: string | null;
  readonly parentId: string | null;
  readonly title: string;
  readonly icon: string | null;
  readonly content: string; // the page document's JSON text
  readonly order: number | null;
  readonly createdAt: string;
  readonly deleted: boolean;
}

// A root page shown in a project other than its home; id is "<pageId>|<projectId>".
export interface PageLink {
  readonly id: string;
  readonly pageId: string;
  readonly projectId: string;
  readonly deleted: boolean;
}

// The record type held by each map of the snapshot, by the map's name.
export interface RecordsByMap {
  tasks: Task;
  projects: Project;
  sections: Section;
  pages: Page;
  pageLinks: PageLink;
}

export type MapName = keyof RecordsByMap;

export const kMapNames: readonly MapName[] = ['tasks', 'projects', 'sections', 'pages', 'pageLinks'];

// Records by id for each map, as the engine answers them.
export type RecordsOf<K extends MapName> = Readonly<Record<string, RecordsByMap[K]>>;

// What the engine reports after folding changes: for each map with rebuilt
// records, those records (new or changed) by id; maps without any are absent.
export type RecordsReport = { readonly [K in MapName]?: RecordsOf<K> };

// The whole folded state as the engine answers it: all five maps.
export type RecordsState = { readonly [K in MapName]: RecordsOf<K> };

// The published state: immutable, replaced as a whole. A map or record that
// did not change is the same object as in the snapshot before.
export type StateSnapshot = { readonly [K in MapName]: ReadonlyMap<string, RecordsByMap[K]> };

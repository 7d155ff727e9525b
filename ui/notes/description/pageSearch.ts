// The rows of the "Insert page link" search: a group for "Pages" (pages of
// no project), then one for every live, unarchived project in tree order,
// each with the pages of its own tree (linked roots belong to their home's
// group) flattened with nothing folded. A query lists only the pages whose
// display title contains it, ignoring case, all at the first level; a
// group without rows is left out. The trees and titles are the engine's.
import type { Engine } from '../../core/engine';
import type { StateSnapshot } from '../../core/entities';
import { projectTree } from '../../shell/projectTree';
import { displayTitle, flattenTree, type Place } from '../pageTree';

export interface PageSearchRow {
  readonly pageId: string;
  readonly title: string; // the display title
  readonly icon: string | null;
  readonly depth: number;
}

export interface PageSearchGroup {
  readonly key: string;
  readonly label: string;
  readonly rows: readonly PageSearchRow[];
}

function groupRows(engine: Engine, state: StateSnapshot, place: Place, needle: string): PageSearchRow[] {
  const rows: PageSearchRow[] = [];
  for (const row of flattenTree(engine, place, [])) {
    if (row.linked) continue;
    const page = state.pages.get(row.page);
    const title = displayTitle(engine, page?.title ?? '');
    if (needle !== '' && !title.toLowerCase().includes(needle)) continue;
    rows.push({ pageId: row.page, title, icon: page?.icon ?? null, depth: needle === '' ? row.depth : 1 });
  }
  return rows;
}

export function pageSearchGroups(engine: Engine, state: StateSnapshot, query: string): PageSearchGroup[] {
  const needle = query.trim().toLowerCase();
  const places: { key: string; label: string; place: Place }[] = [
    { key: 'pages', label: 'Pages', place: null },
    ...projectTree(engine).map(({ project }) => ({
      key: project,
      label: state.projects.get(project)?.name ?? '',
      place: project,
    })),
  ];
  return places
    .map(({ key, label, place }) => ({ key, label, rows: groupRows(engine, state, place, needle) }))
    .filter((group) => group.rows.length > 0);
}

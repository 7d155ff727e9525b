// The page tree, page links and the URL finder's engine calls, typed. Every
// rule is the engine's; each function only names its call. The calls read
// the session's current state and answer page and project ids (the view
// holds the records from its snapshot).
//
// A place is a project id, or null for "Pages". Trees are rows in
// pre-order, each with its depth (1 for roots).

import type { Engine } from '../core/engine';

export type Place = string | null;

export interface TreeRow {
  readonly page: string;
  readonly depth: number;
  readonly linked: boolean; // a root linked in from another project
  readonly home: string | null; // the page's own project
  readonly hasChildren: boolean;
}

export interface PageGroup {
  readonly parentId: string;
  readonly children: readonly string[];
}

export interface ChildrenMap {
  readonly roots: readonly string[];
  readonly groups: readonly PageGroup[];
}

export interface MoveTarget {
  readonly page: string;
  readonly depth: number;
  readonly disabled: boolean;
}

export type Crumb =
  | { readonly label: string; readonly kind: 'none'; readonly id: null }
  | { readonly label: string; readonly kind: 'project' | 'page'; readonly id: string };

export interface PagePlace {
  readonly home: string | null;
  readonly links: readonly string[];
  readonly rootId: string;
  readonly editable: boolean;
}

export interface LinkChanges {
  readonly link: readonly string[];
  readonly unlink: readonly string[];
}

export type LinkTarget =
  | { readonly kind: 'page'; readonly pageId: string }
  | { readonly kind: 'missing-page' }
  | { readonly kind: 'external'; readonly url: string }
  | { readonly kind: 'ignore' };

export type LinkPiece =
  | { readonly kind: 'text'; readonly text: string }
  | { readonly kind: 'url'; readonly text: string; readonly href: string }
  | { readonly kind: 'page'; readonly text: string; readonly pageId: string };

export const childrenMapOfPlace = (engine: Engine, place: Place) =>
  engine.call<ChildrenMap>('childrenMapOfPlace', { place });

export const treeOfPlace = (engine: Engine, place: Place) => engine.call<TreeRow[]>('treeOfPlace', { place });

// The tree without the rows below collapsed pages.
export const flattenTree = (engine: Engine, place: Place, collapsed: readonly string[]) =>
  engine.call<TreeRow[]>('flattenTree', { place, collapsed });

export const pagePath = (engine: Engine, pageId: string) => engine.call<string[]>('pagePath', { pageId });

export const pageChildren = (engine: Engine, pageId: string) => engine.call<string[]>('pageChildren', { pageId });

export const pageHeight = (engine: Engine, pageId: string) => engine.call<number>('pageHeight', { pageId });

export const pageDescendants = (engine: Engine, pageId: string) =>
  engine.call<string[]>('pageDescendants', { pageId });

export const linkProjects = (engine: Engine, pageId: string) => engine.call<string[]>('linkProjects', { pageId });

export const canAddSubPage = (engine: Engine, pageId: string) => engine.call<boolean>('canAddSubPage', { pageId });

export const isPageLive = (engine: Engine, pageId: string) => engine.call<boolean>('isPageLive', { pageId });

export const moveTargets = (engine: Engine, pageId: string) => engine.call<MoveTarget[]>('moveTargets', { pageId });

// The "Move page" dialog's first choice; null for the top level.
export const moveStartChoice = (engine: Engine, pageId: string) =>
  engine.call<string | null>('moveStartChoice', { pageId });

export const breadcrumbPath = (engine: Engine, pageId: string) => engine.call<Crumb[]>('breadcrumbPath', { pageId });

// `collapsed` without the page's ancestors.
export const expandTo = (engine: Engine, pageId: string, collapsed: readonly string[]) =>
  engine.call<string[]>('expandTo', { pageId, collapsed });

export const pagePlace = (engine: Engine, pageId: string) => engine.call<PagePlace>('pagePlace', { pageId });

// The page a Notes tab shows: `asked` or `lastPage` when in the tree, else its first page.
export const selectedPage = (engine: Engine, place: Place, asked: string | null, lastPage: string | null) =>
  engine.call<string | null>('selectedPage', { place, asked, lastPage });

export const placeOfParent = (engine: Engine, parentId: string | null, fallback: Place) =>
  engine.call<Place>('placeOfParent', { parentId, fallback });

// Throws "Unknown page: <id>" for a page that is gone or hidden.
export const deletePageMessage = (engine: Engine, pageId: string) =>
  engine.call<string>('deletePageMessage', { pageId });

// The "Move to project" note about sub-pages; null without any.
export const moveHomeNote = (engine: Engine, pageId: string) => engine.call<string | null>('moveHomeNote', { pageId });

export const displayTitle = (engine: Engine, title: string) => engine.call<string>('displayTitle', { title });

// What saving "Link to project" calls, in order: linkPage for each of `link`, then unlinkPage for each of `unlink`.
export const linkChanges = (
  engine: Engine,
  listed: readonly string[],
  home: string | null,
  starting: readonly string[],
  checked: readonly string[],
) => engine.call<LinkChanges>('linkChanges', { listed, home, starting, checked });

export const makeLink = (engine: Engine, pageId: string) => engine.call<string>('makeLink', { pageId });

export const parseLink = (engine: Engine, text: unknown) => engine.call<string | null>('parseLink', { text });

export const classifyTarget = (engine: Engine, href: unknown) => engine.call<LinkTarget>('classifyTarget', { href });

export const acceptLinkTarget = (engine: Engine, href: string) => engine.call<boolean>('acceptLinkTarget', { href });

export const findLinksInText = (engine: Engine, text: unknown) => engine.call<LinkPiece[]>('findLinksInText', { text });

export interface PageSearchRow {
  readonly pageId: string;
  readonly title: string; // the display title
  readonly icon: string | null;
  readonly depth: number;
}

export interface PageSearchGroup {
  readonly key: string; // "pages" or a project id
  readonly label: string;
  readonly rows: readonly PageSearchRow[];
}

// The "Insert page link" search: "Pages", then each project of the active
// tree, with the pages whose display title holds the query (all of them,
// as trees, for a blank one).
export const pageSearchGroups = (engine: Engine, query: string) =>
  engine.call<PageSearchGroup[]>('pageSearchGroups', { query });

// The project tree's engine calls, typed: the sidebar tree and its rows,
// paths, descendants, favourites and the Archived group, the marks, the
// parent choices, drop zones and verdicts, the actions menu, the project
// dialogs' choices and the delete confirmations. Every rule is the
// engine's; each function only names its call. The calls read the
// session's current state and answer project ids (the view holds the
// records from its snapshot).
//
// Rows are in pre-order with their depth (1 for the top level). A drop
// verdict "move" carries the arguments of placeProject. The message calls
// throw an Error carrying "Unknown project: …" / "Unknown section: …".

import type { Engine } from '../core/engine';
import type { Rect } from './dueEditing';

export type ParentId = string | null;

export interface ProjectRow {
  readonly project: string;
  readonly depth: number;
  readonly hasChildren: boolean;
}

export interface ProjectGroup {
  readonly parentId: ParentId;
  readonly children: readonly string[];
}

export interface ParentChoice {
  readonly project: string;
  readonly depth: number;
  readonly disabled: boolean;
  readonly indent: string; // em spaces to put before the name in a selector
}

// `derived`: chosen from the id, the project has no palette colour.
export interface ProjectMark {
  readonly light: string;
  readonly dark: string;
  readonly derived: boolean;
}

export type DropZone = 'before' | 'after' | 'inside';

export type DropTarget =
  | null
  | { readonly kind: 'top' }
  | { readonly kind: 'project'; readonly id: string; readonly zone: DropZone };

export type DropVerdict =
  | { readonly verdict: 'none' | 'invalid' | 'noop' }
  | { readonly verdict: 'move'; readonly parentId: ParentId; readonly beforeId: ParentId };

export type ProjectAction =
  | 'addAbove'
  | 'addBelow'
  | 'addSubProject'
  | 'edit'
  | 'favorite'
  | 'move'
  | 'archive'
  | 'delete';

export interface MenuItem {
  readonly action: ProjectAction;
  readonly label: string;
  readonly dangerous: boolean;
}

// `label`: the menu's accessible name; a divider between groups.
export interface ProjectMenu {
  readonly label: string;
  readonly groups: readonly (readonly MenuItem[])[];
}

export interface MenuPosition {
  readonly top: number;
  readonly left: number;
}

export interface ColourListPlacement {
  readonly above: boolean;
  readonly maxHeight: number;
}

// null: add without a place; else addProject with this beforeId (null: at the end).
export type NewProjectPlace = { readonly beforeId: ParentId } | null;

export const projectChildren = (engine: Engine, includeArchived: boolean) =>
  engine.read<readonly ProjectGroup[]>('projectChildren', { includeArchived });

// The trees and lists below are kept while the state stays (Engine.read).

// The active tree, nothing folded.
export const projectTree = (engine: Engine) => engine.read<readonly ProjectRow[]>('projectTree');

// The active tree without the rows below folded projects.
export const flattenProjectTree = (engine: Engine, folded: readonly string[]) =>
  engine.read<readonly ProjectRow[]>('flattenProjectTree', { folded });

export const projectPath = (engine: Engine, id: string) => engine.call<string[]>('projectPath', { id });

export const projectDescendants = (engine: Engine, id: string, includeArchived: boolean) =>
  engine.call<string[]>('projectDescendants', { id, includeArchived });

export const subtreeHeight = (engine: Engine, id: string) => engine.call<number>('subtreeHeight', { id });

export const favoriteProjects = (engine: Engine) => engine.read<readonly string[]>('favoriteProjects');

export const archivedProjects = (engine: Engine) => engine.read<readonly string[]>('archivedProjects');

export const parentChoices = (engine: Engine, moving: string | null) =>
  engine.call<ParentChoice[]>('parentChoices', { moving });

// The move dialog's first choice: the current parent when it is an enabled choice.
export const projectMoveStartChoice = (engine: Engine, id: string) =>
  engine.call<ParentId>('projectMoveStartChoice', { id });

export const projectMark = (engine: Engine, color: string | null, projectId: string) =>
  engine.call<ProjectMark>('projectMark', { color, projectId });

export const dropZone = (engine: Engine, pointerY: number, rowTop: number, rowHeight: number) =>
  engine.call<DropZone>('dropZone', { pointerY, rowTop, rowHeight });

export const dropVerdict = (engine: Engine, moving: string, target: DropTarget) =>
  engine.call<DropVerdict>('dropVerdict', { moving, target });

export const projectMenu = (engine: Engine, id: string, archivedGroup: boolean) =>
  engine.call<ProjectMenu>('projectMenu', { id, archivedGroup });

// At the pointer after a right click, else under the "…" button.
export const placeProjectMenu = (
  engine: Engine,
  pointer: MenuPosition | null,
  button: Rect,
  size: { readonly width: number; readonly height: number },
  viewport: { readonly windowWidth: number; readonly windowHeight: number },
) => engine.call<MenuPosition>('placeProjectMenu', { pointer, button, ...size, ...viewport });

export const newProjectPlace = (
  engine: Engine,
  referenceId: string,
  place: 'above' | 'below',
  parentLeftAsPreset: boolean,
) => engine.call<NewProjectPlace>('newProjectPlace', { referenceId, place, parentLeftAsPreset });

// Palette keys; null stands for "Default". `color` counts only when editing.
export const colourChoices = (engine: Engine, editing: boolean, color: string | null) =>
  engine.call<(string | null)[]>('colourChoices', { editing, color });

export const placeColourList = (engine: Engine, buttonTop: number, buttonBottom: number, windowHeight: number) =>
  engine.call<ColourListPlacement>('placeColourList', { buttonTop, buttonBottom, windowHeight });

export const deleteProjectMessage = (engine: Engine, id: string) =>
  engine.call<string>('deleteProjectMessage', { id });

export const deleteSectionMessage = (engine: Engine, sectionId: string) =>
  engine.call<string>('deleteSectionMessage', { sectionId });

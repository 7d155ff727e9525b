// What the composers' chips hold, and how it meets the typed line: the
// projects a tag may name, the choices quickAdd gets as overrides, and what
// the line will become for the preview. A project choice is undefined when
// none was made, null for the Inbox, else a project id; a choice that no
// longer names a project of the active tree counts as none.
import type { Engine } from '../../core/engine';
import type { Due, Project } from '../../core/entities';
import type { QuickAddOverrides } from '../../core/todoDriver';
import type { ProjectRow } from '../../shell/projectTree';
import type { ParsedTaskInput, TaggableProject } from '../dueLanguage';

export type ProjectChoice = string | null | undefined;

export interface ComposerChoices {
  readonly due: Due | null;
  readonly priority: number | null;
  readonly projectChoice: ProjectChoice;
}

// The projects a "#" tag may name, in the snapshot's order, as quickAdd reads them.
export function taggableProjects(engine: Engine, projects: ReadonlyMap<string, Project>): TaggableProject[] {
  return [...projects.values()]
    .filter((p) => !engine.isProjectDeleted(p.id) && !engine.isProjectArchived(p.id))
    .map((p) => ({ id: p.id, name: p.name }));
}

export function liveChoice(choice: ProjectChoice, tree: readonly ProjectRow[]): ProjectChoice {
  if (typeof choice !== 'string') return choice;
  return tree.some((row) => row.project === choice) ? choice : undefined;
}

// Only what was chosen overrides the text; the Inbox is a choice too.
export function quickAddOverrides({ priority, projectChoice }: ComposerChoices): QuickAddOverrides {
  return {
    ...(priority !== null ? { priority } : {}),
    ...(projectChoice !== undefined ? { projectId: projectChoice } : {}),
  };
}

export interface ComposedTask {
  readonly title: string;
  readonly due: Due | null;
  readonly priority: number;
  readonly projectId: string | null;
}

// The task the line will add: a picked due over the typed phrases, a chosen
// priority over "p1"-"p4", a project choice over a tag, and the view's
// project when neither names one.
export function composedTask(parsed: ParsedTaskInput, choices: ComposerChoices, viewProjectId: string | null): ComposedTask {
  return {
    title: parsed.title,
    due: choices.due ?? parsed.due,
    priority: choices.priority ?? parsed.priority,
    projectId: choices.projectChoice !== undefined ? choices.projectChoice : (parsed.projectId ?? viewProjectId),
  };
}

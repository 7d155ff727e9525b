// What the composers' chips hold, and the overrides quickAdd gets from it.
// A project choice is undefined when none was made, null for the Inbox,
// else a project id; a choice that no longer names a project of the active
// tree counts as none.
import type { Due } from '../../core/entities';
import type { QuickAddOverrides } from '../../core/todoDriver';
import type { ProjectRow } from '../../shell/projectTree';

export type ProjectChoice = string | null | undefined;

export interface ComposerChoices {
  readonly due: Due | null;
  readonly priority: number | null;
  readonly projectChoice: ProjectChoice;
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

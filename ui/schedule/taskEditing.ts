// The task editor's, the composers' and the add rows' engine calls, typed.
// Every rule is the engine's; each function only names its call.

import type { Engine, TaskPatch } from '../core/engine';
import type { Due, Task } from '../core/entities';
import type { QuickAddOverrides } from '../core/todoDriver';
import type { PhraseSpan } from './dueLanguage';

// What a typed line adds, and where in the line its phrases were found.
export interface QuickAddTask {
  readonly title: string;
  readonly due: Due | null;
  readonly priority: number;
  readonly projectId: string | null;
  readonly sectionId: string | null;
  readonly spans: readonly PhraseSpan[];
}

export interface TaskEditForm {
  readonly title: string;
  readonly description: string;
  readonly priority: number;
  readonly projectId: string | null;
  readonly due: Due | null;
}

// What saving the form changes on `task` (null when nothing). Throws an
// Error with the user's message ("Title is required").
export const taskEditPatch = (engine: Engine, task: Task, form: TaskEditForm) =>
  engine.call<TaskPatch | null>('taskEditPatch', { task, form });

// The due of a task added under an Upcoming day: the typed due phrases with
// their date replaced by `day`, else the day alone. `now` is epoch ms.
export const dueForDay = (engine: Engine, text: string, day: string, now: number) =>
  engine.call<Due>('dueForDay', { text, day, now });

// The line read against the session's projects, with the choices made beside
// it in their place: what the composers preview and the provider adds.
export const quickAddTask = (
  engine: Engine,
  line: {
    readonly text: string;
    readonly now: number;
    readonly defaultProjectId: string | null;
    readonly due: Due | null;
    readonly sectionId: string | null;
    readonly overrides: QuickAddOverrides;
  },
) => engine.call<QuickAddTask>('quickAddTask', line);

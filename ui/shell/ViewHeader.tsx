// The heading of a task view: its title ("Inbox", "Today", "Upcoming" or
// the project's name) and, for the Inbox and a project, the number of open
// tasks when there are any (a project's own tasks, not its sub-projects');
// a project's description stands below as the button that edits it.
import { useMemo } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { inboxTasks, projectTasks } from '../schedule/taskViews';
import { useProjectActions } from './projectActions';
import type { ViewRef } from './viewRef';

const kTitles = { inbox: 'Inbox', today: 'Today', upcoming: 'Upcoming' } as const;

export function ViewHeader({ view }: { view: Exclude<ViewRef, { kind: 'page' }> }) {
  const engine = useEngine();
  const { ready, state } = useTodoStore();
  const count = useMemo(() => {
    if (!ready) return 0;
    if (view.kind === 'inbox') return inboxTasks(engine).length;
    if (view.kind === 'project') return projectTasks(engine, view.id).length;
    return 0;
  }, [engine, ready, state, view]);
  const { open } = useProjectActions();
  const project = view.kind === 'project' ? state.projects.get(view.id) : undefined;
  const title = view.kind === 'project' ? (project?.name ?? '') : kTitles[view.kind];
  return (
    <header className="view-header">
      <h2 className="view-header__title">{title}</h2>
      {count > 0 && (
        <p className="view-header__subtitle">
          {count} {count === 1 ? 'task' : 'tasks'}
        </p>
      )}
      {view.kind === 'project' && project?.description && (
        <button
          type="button"
          className="view-header__description"
          title="Edit project"
          onClick={() => open({ kind: 'edit', projectId: view.id })}
        >
          {project.description}
        </button>
      )}
    </header>
  );
}

// One open task in a list: the check button (coloured by priority) that
// completes it, the title (its links live) and the description's preview,
// a meta line with the due chip and, outside the project's own view, the
// project tag; a delete button at the end.
// A click, or focus on the row itself, selects it; a double click opens the
// task editor; ArrowDown and ArrowUp move to the next and previous row.
// (Focus moved onto a neighbour's button when a row goes away leaves the
// selection's index alone: it then names that neighbour.) Only the selected
// row is in the tab order, so Tab goes from the list to what follows it.
//
// Drawn again only when its record, its selection, "today" or the projects
// change: rows of an unchanged task are the same record in every snapshot.
import { memo, useState, type KeyboardEvent, type MouseEvent } from 'react';

import type { Project, Task } from '../../core/entities';
import { DescriptionPreview } from '../../notes/description/DescriptionPreview';
import { LinkedText } from '../../notes/LinkedText';
import { DueChip } from './DueChip';
import { ProjectTag } from './ProjectTag';
import type { RowActions } from './rowActions';

export interface TaskRowProps {
  task: Task;
  today: string;
  selected: boolean;
  // The projects of the snapshot, when the row shows its project tag.
  projects: ReadonlyMap<string, Project> | null;
  actions: RowActions;
}

const kPriorityColoured = new Set([1, 2, 3]);

export const TaskRow = memo(function TaskRow({ task, today, selected, projects, actions }: TaskRowProps) {
  const [busy, setBusy] = useState(false);
  const project = task.projectId !== null ? projects?.get(task.projectId) : undefined;
  const hasMeta = task.due !== null || project !== undefined;

  // One operation at a time; a failed one (its message is in the toast)
  // leaves the row to try again.
  const run = (event: MouseEvent<HTMLElement>, operation: (row: HTMLElement) => Promise<void>) => {
    event.stopPropagation();
    const row = event.currentTarget.closest<HTMLElement>('[data-task-row]');
    if (!row) return;
    setBusy(true);
    void operation(row).finally(() => setBusy(false));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.target !== event.currentTarget) return;
    const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
    if (step === 0) return;
    event.preventDefault();
    actions.focusNeighbour(event.currentTarget, step);
  };
  const priority = kPriorityColoured.has(task.priority) ? ` task-check--p${task.priority}` : '';

  return (
    <div
      className={`task-row${selected ? ' task-row--selected' : ''}`}
      data-task-row={task.id}
      tabIndex={selected ? 0 : -1}
      aria-current={selected ? 'true' : undefined}
      onClick={() => actions.select(task.id)}
      onDoubleClick={() => actions.edit(task.id)}
      onFocus={(event) => event.target === event.currentTarget && actions.select(task.id)}
      onKeyDown={onKeyDown}
    >
      <button
        type="button"
        className={`task-check${priority}`}
        aria-label={`Complete ${task.title}`}
        disabled={busy}
        onClick={(event) => run(event, (row) => actions.complete(task.id, row))}
      />
      <div className="task-row__body">
        <span className="task-row__title">
          <LinkedText text={task.title} />
        </span>
        {task.description !== '' && <DescriptionPreview description={task.description} />}
        {hasMeta && (
          <span className="task-row__meta">
            <DueChip task={task} today={today} />
            {project && <ProjectTag project={project} />}
          </span>
        )}
      </div>
      <button
        type="button"
        className="task-row__delete"
        aria-label={`Delete ${task.title}`}
        title="Delete task"
        disabled={busy}
        onClick={(event) => run(event, (row) => actions.remove(task.id, row))}
      >
        <svg viewBox="0 0 16 16" aria-hidden="true" focusable="false">
          <path d="M4 4l8 8M12 4l-8 8" stroke="currentColor" strokeWidth="1.5" strokeLinecap="round" />
        </svg>
      </button>
    </div>
  );
});

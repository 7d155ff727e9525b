// One task of the Completed group: a filled check button that reopens it,
// the title, the meta line with a muted due chip and the project tag, and
// the completion date on the right. The row takes focus; while it has focus
// itself, x reopens the task.
import { memo, useState, type KeyboardEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Project, Task } from '../../core/entities';
import { completedDateText } from '../taskViews';
import { DueChip } from './DueChip';
import { ProjectTag } from './ProjectTag';

export interface CompletedRowProps {
  task: Task;
  today: string;
  projects: ReadonlyMap<string, Project> | null;
  uncomplete(taskId: string): Promise<void>;
}

export const CompletedRow = memo(function CompletedRow({ task, today, projects, uncomplete }: CompletedRowProps) {
  const engine = useEngine();
  const [busy, setBusy] = useState(false);
  const project = task.projectId !== null ? projects?.get(task.projectId) : undefined;
  const completedOn = task.completedAt !== null ? completedDateText(engine, task.completedAt, today) : '';

  const reopen = () => {
    if (busy) return;
    setBusy(true);
    void uncomplete(task.id).finally(() => setBusy(false));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.target !== event.currentTarget || event.repeat) return;
    if (event.key !== 'x' || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    reopen();
  };

  return (
    <div className="task-row task-row--completed" tabIndex={0} onKeyDown={onKeyDown}>
      <button
        type="button"
        className="task-check task-check--done"
        title="Mark as not completed"
        aria-label={`Mark ${task.title} as not completed`}
        disabled={busy}
        onClick={reopen}
      />
      <div className="task-row__body">
        <span className="task-row__title">{task.title}</span>
        {(task.due !== null || project) && (
          <span className="task-row__meta">
            <DueChip task={task} today={today} muted />
            {project && <ProjectTag project={project} />}
          </span>
        )}
      </div>
      {completedOn && <span className="task-row__completed-on">Completed {completedOn}</span>}
    </div>
  );
});

// A compact line under the composer's field saying what the typed line will
// add: its title, due label, priority and project. Nothing while the line
// is blank.
import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { formatDueLabel } from '../dueLanguage';
import type { QuickAddTask } from '../taskEditing';
import { FlagIcon } from './chipIcons';

export function ComposerPreview({ task }: { task: QuickAddTask }) {
  const engine = useEngine();
  const { state, today } = useTodoStore();
  if (task.title === '' && task.due === null) return null;
  const project = task.projectId !== null ? (state.projects.get(task.projectId)?.name ?? 'Inbox') : 'Inbox';
  return (
    <div className="composer-preview" role="group" aria-label="Preview">
      <span className="composer-preview__title">{task.title}</span>
      {task.due !== null && <span className="composer-preview__due">{formatDueLabel(engine, task.due, today)}</span>}
      {task.priority < 4 && (
        <span className="composer-preview__priority">
          <FlagIcon priority={task.priority} />P{task.priority}
        </span>
      )}
      <span className="composer-preview__project">#{project}</span>
    </div>
  );
}

// A row of the Archived group: the mark and the name (archived projects do
// not open), a "Restore" button that un-archives the project, and the "…"
// button whose menu holds only "Delete".
import type { Project } from '../core/entities';
import { useTodoStore } from '../core/todoProvider';
import { ProjectActionsButton } from './ProjectActionsButton';
import { ProjectMarkGlyph } from './ProjectMarkGlyph';
import { useProjectMenuTrigger } from './useProjectMenuTrigger';

export function ArchivedRow({ project }: { project: Project }) {
  const { setProjectArchived } = useTodoStore();
  const trigger = useProjectMenuTrigger(project.id, true);
  return (
    <li className="sidebar-row sidebar-row--archived" onContextMenu={trigger.openAtPointer}>
      <span className="sidebar-row__icon" aria-hidden="true">
        <ProjectMarkGlyph id={project.id} color={project.color} />
      </span>
      <span className="sidebar-row__label">{project.name}</span>
      <button
        type="button"
        className="sidebar-row__restore"
        aria-label={`Restore ${project.name}`}
        onClick={() => void setProjectArchived(project.id, false)}
      >
        Restore
      </button>
      <ProjectActionsButton trigger={trigger} name={project.name} />
    </li>
  );
}

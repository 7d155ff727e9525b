// The sidebar's "Archived" group, present while any project is archived: a
// toggle with the number of archived projects (its open state kept in the
// preferences) and, when open, each topmost archived project with its mark,
// its name and a "Restore" button. Archived projects do not open.
import { useId, useMemo, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { devicePreferences } from './preferences';
import { archivedProjects } from './projectTree';
import { ProjectMarkGlyph } from './ProjectMarkGlyph';

export function ArchivedGroup() {
  const engine = useEngine();
  const { state, setProjectArchived } = useTodoStore();
  const [open, setOpen] = useState(() => devicePreferences.archivedGroupOpen());
  const listId = useId();
  const archived = useMemo(() => archivedProjects(engine), [engine, state]);
  if (archived.length === 0) return null;
  const toggle = () => {
    devicePreferences.setArchivedGroupOpen(!open);
    setOpen(!open);
  };
  return (
    <div className="archived-group">
      <button
        type="button"
        className="archived-group__toggle"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        onClick={toggle}
      >
        <span className="sidebar-row__chevron" aria-hidden="true" />
        <span className="sidebar-row__label">Archived</span>
        <span className="sidebar-row__count">{archived.length}</span>
      </button>
      {open && (
        <ul id={listId} className="sidebar-list">
          {archived.flatMap((id) => {
            const project = state.projects.get(id);
            if (!project) return [];
            return (
              <li key={id} className="sidebar-row sidebar-row--archived">
                <span className="sidebar-row__icon" aria-hidden="true">
                  <ProjectMarkGlyph id={id} color={project.color} />
                </span>
                <span className="sidebar-row__label">{project.name}</span>
                <button
                  type="button"
                  className="sidebar-row__restore"
                  aria-label={`Restore ${project.name}`}
                  onClick={() => void setProjectArchived(id, false)}
                >
                  Restore
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}

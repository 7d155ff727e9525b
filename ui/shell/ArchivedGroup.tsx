// The sidebar's "Archived" group, present while any project is archived: a
// toggle with the number of archived projects (its open state kept in the
// preferences) and, when open, each topmost archived project.
import { useId, useMemo, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { devicePreferences } from './preferences';
import { ArchivedRow } from './ArchivedRow';
import { archivedProjects } from './projectTree';

export function ArchivedGroup() {
  const engine = useEngine();
  const { state } = useTodoStore();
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
            return project ? [<ArchivedRow key={id} project={project} />] : [];
          })}
        </ul>
      )}
    </div>
  );
}

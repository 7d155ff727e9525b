// "Favorites": the live, unarchived favourite projects, flat and by name,
// each with its actions menu; absent when there are none.
import { useId, useMemo } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { favoriteProjects } from './projectTree';
import { ProjectSidebarRow } from './ProjectSidebarRow';
import { projectView, type ViewRef } from './viewRef';

export interface FavoriteRowsProps {
  projectCounts: Readonly<Record<string, number>>;
  shown: ViewRef;
  go(view: ViewRef): void;
}

export function FavoriteRows({ projectCounts, shown, go }: FavoriteRowsProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const headingId = useId();
  const favorites = useMemo(() => favoriteProjects(engine), [engine, state]);
  if (favorites.length === 0) return null;
  return (
    <section className="sidebar-section" aria-labelledby={headingId}>
      <h2 id={headingId} className="sidebar-section__title">
        Favorites
      </h2>
      <ul className="sidebar-list">
        {favorites.flatMap((id) => {
          const project = state.projects.get(id);
          if (!project) return [];
          return (
            <ProjectSidebarRow
              key={id}
              project={project}
              count={projectCounts[id] ?? 0}
              active={shown.kind === 'project' && shown.id === id}
              onOpen={() => go(projectView(id))}
            />
          );
        })}
      </ul>
    </section>
  );
}

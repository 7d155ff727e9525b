// The sidebar's project tree: the active tree without the rows below
// folded projects, each row with its fold toggle, mark, name and count of
// open tasks. The folded set is kept in the preferences.
import { useMemo } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { flattenProjectTree } from './projectTree';
import { ProjectMarkGlyph } from './ProjectMarkGlyph';
import { SidebarRow } from './SidebarRow';
import { useStoredIdSet } from './useStoredIdSet';
import { projectView, type ViewRef } from './viewRef';

export interface ProjectTreeRowsProps {
  projectCounts: Readonly<Record<string, number>>;
  shown: ViewRef;
  go(view: ViewRef): void;
}

export function ProjectTreeRows({ projectCounts, shown, go }: ProjectTreeRowsProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const folded = useStoredIdSet('collapsedProjects');
  // The engine's session follows the published state: a new state, new rows.
  const rows = useMemo(() => flattenProjectTree(engine, [...folded.ids]), [engine, state, folded.ids]);
  if (rows.length === 0) return null;
  return (
    <ul className="sidebar-list">
      {rows.flatMap(({ project: id, depth, hasChildren }) => {
        const project = state.projects.get(id);
        if (!project) return [];
        return (
          <SidebarRow
            key={id}
            name={project.name}
            icon={<ProjectMarkGlyph id={id} color={project.color} />}
            label={project.name}
            depth={depth}
            count={projectCounts[id] ?? 0}
            active={shown.kind === 'project' && shown.id === id}
            fold={hasChildren ? { expanded: !folded.ids.has(id), toggle: () => folded.toggle(id) } : null}
            onOpen={() => go(projectView(id))}
          />
        );
      })}
    </ul>
  );
}

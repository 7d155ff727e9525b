// The sidebar's project tree: the active tree without the rows below
// folded projects, each row with its fold toggle, mark, name, count of open
// tasks and actions; rows are drag sources and drop places. While a drag is
// under way the dragged row is faded and the row under the pointer shows
// where the project would land (before, after, inside) or that it cannot.
import { useMemo, type PointerEvent } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { useProjectActions } from './projectActions';
import { ProjectSidebarRow } from './ProjectSidebarRow';
import { flattenProjectTree } from './projectTree';
import type { ProjectDrag } from './useProjectDrag';
import { projectView, type ViewRef } from './viewRef';

export interface ProjectTreeRowsProps {
  projectCounts: Readonly<Record<string, number>>;
  shown: ViewRef;
  go(view: ViewRef): void;
  drag: ProjectDrag | null;
  onPointerDown(projectId: string, event: PointerEvent<HTMLElement>): void;
}

// How the row under the pointer shows the verdict.
function dropMark(drag: ProjectDrag | null, id: string): string | undefined {
  if (drag?.target?.kind !== 'project' || drag.target.id !== id) return undefined;
  if (drag.verdict.verdict === 'invalid') return 'invalid';
  return drag.verdict.verdict === 'move' ? drag.target.zone : undefined;
}

export function ProjectTreeRows({ projectCounts, shown, go, drag, onPointerDown }: ProjectTreeRowsProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const { folded } = useProjectActions();
  // The engine's session follows the published state: a new state, new rows.
  const rows = useMemo(() => flattenProjectTree(engine, [...folded.ids]), [engine, state, folded.ids]);
  if (rows.length === 0) return null;
  return (
    <ul className="sidebar-list">
      {rows.flatMap(({ project: id, depth, hasChildren }) => {
        const project = state.projects.get(id);
        if (!project) return [];
        return (
          <ProjectSidebarRow
            key={id}
            project={project}
            depth={depth}
            count={projectCounts[id] ?? 0}
            active={shown.kind === 'project' && shown.id === id}
            fold={hasChildren ? { expanded: !folded.ids.has(id), toggle: () => folded.toggle(id) } : null}
            rowProps={{
              'data-drop-project': id,
              'data-drop': dropMark(drag, id),
              'data-dragged': drag?.moving === id ? '' : undefined,
              onPointerDown: (event) => onPointerDown(id, event),
            }}
            onOpen={() => go(projectView(id))}
          />
        );
      })}
    </ul>
  );
}

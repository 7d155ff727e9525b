// The project overlay that is open, drawn over the window; or nothing,
// once its project has gone: the menu, the edit and move dialogs close
// when the project is deleted or archived (the Archived group's menu only
// when it is deleted), the delete confirmation when it is deleted. The
// overlay is dropped as soon as it is found stale.
import { useEffect } from 'react';

import type { Engine } from '../core/engine';
import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { DeleteProjectDialog } from './DeleteProjectDialog';
import { MoveProjectDialog } from './MoveProjectDialog';
import { useProjectActions, type ProjectOverlay } from './projectActions';
import { ProjectActionsMenu } from './ProjectActionsMenu';
import { ProjectDialog } from './ProjectDialog';

function isLive(engine: Engine, projects: ReadonlyMap<string, unknown>, overlay: ProjectOverlay): boolean {
  if (overlay.kind === 'add') return true;
  const id = overlay.projectId;
  if (!projects.has(id) || engine.isProjectDeleted(id)) return false;
  const archivedAllowed = overlay.kind === 'delete' || (overlay.kind === 'menu' && overlay.archivedGroup);
  return archivedAllowed || !engine.isProjectArchived(id);
}

export function ProjectOverlays() {
  const engine = useEngine();
  const { state } = useTodoStore();
  const { overlay, close } = useProjectActions();
  const live = overlay !== null && isLive(engine, state.projects, overlay);

  useEffect(() => {
    if (overlay !== null && !live) close();
  }, [overlay, live, close]);

  if (overlay === null || !live) return null;
  switch (overlay.kind) {
    case 'menu':
      return <ProjectActionsMenu overlay={overlay} />;
    case 'add':
      return <ProjectDialog mode={{ kind: 'add', parentId: overlay.parentId, place: overlay.place }} />;
    case 'edit':
      return <ProjectDialog mode={{ kind: 'edit', projectId: overlay.projectId }} />;
    case 'move':
      return <MoveProjectDialog projectId={overlay.projectId} />;
    case 'delete':
      return <DeleteProjectDialog projectId={overlay.projectId} />;
  }
}

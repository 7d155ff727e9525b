// The question before a project is deleted, in the engine's words (its
// sub-projects and the pages that would be hidden with it).
import { useMemo } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { ConfirmDialog } from './ConfirmDialog';
import { useProjectActions } from './projectActions';
import { deleteProjectMessage } from './projectTree';

export function DeleteProjectDialog({ projectId }: { projectId: string }) {
  const engine = useEngine();
  const { state, deleteProject } = useTodoStore();
  const { close } = useProjectActions();
  const message = useMemo(() => deleteProjectMessage(engine, projectId), [engine, state, projectId]);
  const confirm = () => {
    close();
    void deleteProject(projectId);
  };
  return <ConfirmDialog message={message} confirmLabel="Delete project" onConfirm={confirm} onCancel={close} />;
}

// Which task's editor is open (at most one), lent to the rows that open it
// and to the shell, which closes it before a page takes the main area. The
// editor of the open task closes by itself when the task is deleted or
// gone, here or by sync.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';

import { useTodoStore } from '../../core/todoProvider';
import { TaskEditorDialog } from './TaskEditorDialog';

export interface TaskEditorControls {
  readonly openTaskId: string | null;
  // Both keep their identity, so rows that only open the editor are not drawn again.
  open(taskId: string): void;
  close(): void;
}

const TaskEditorContext = createContext<TaskEditorControls | null>(null);

export function TaskEditorProvider({ children }: { children: ReactNode }) {
  const [openTaskId, setOpenTaskId] = useState<string | null>(null);
  const close = useCallback(() => setOpenTaskId(null), []);
  const controls = useMemo<TaskEditorControls>(() => ({ openTaskId, open: setOpenTaskId, close }), [openTaskId, close]);
  return <TaskEditorContext.Provider value={controls}>{children}</TaskEditorContext.Provider>;
}

// Draws the editor of the open task; placed by the window inside its link
// opening, so that a page link opened from the editor closes it first.
export function OpenTaskEditor() {
  const { openTaskId, close } = useTaskEditor();
  const task = useTodoStore().state.tasks.get(openTaskId ?? '');
  const gone = openTaskId !== null && (!task || task.deleted);
  useEffect(() => {
    if (gone) close();
  }, [gone, close]);
  if (!task || gone) return null;
  return <TaskEditorDialog key={task.id} task={task} onClose={close} />;
}

export function useTaskEditor(): TaskEditorControls {
  const controls = useContext(TaskEditorContext);
  if (controls === null) throw new Error('useTaskEditor must be used inside the main window');
  return controls;
}

// Which task's editor is open (at most one), lent to the rows that open it
// and to the shell, which closes it before a page takes the main area.
import { createContext, useContext, useMemo, useState, type ReactNode } from 'react';

export interface TaskEditorControls {
  readonly openTaskId: string | null;
  open(taskId: string): void;
  close(): void;
}

const TaskEditorContext = createContext<TaskEditorControls | null>(null);

export function TaskEditorProvider({ children }: { children: ReactNode }) {
  const [openTaskId, setOpenTaskId] = useState<string | null>(null);
  const controls = useMemo<TaskEditorControls>(
    () => ({ openTaskId, open: setOpenTaskId, close: () => setOpenTaskId(null) }),
    [openTaskId],
  );
  return <TaskEditorContext.Provider value={controls}>{children}</TaskEditorContext.Provider>;
}

export function useTaskEditor(): TaskEditorControls {
  const controls = useContext(TaskEditorContext);
  if (controls === null) throw new Error('useTaskEditor must be used inside the main window');
  return controls;
}

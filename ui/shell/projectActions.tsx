// The project overlays of the window (the actions menu, the project dialog,
// the move dialog and the delete confirmation; one at a time) and the
// sidebar tree's folded set, lent to every row that opens one. The
// provider draws the open overlay and closes it by itself when its project
// has gone.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode, type RefObject } from 'react';

import type { MenuPosition } from './projectTree';
import { useStoredIdSet, type StoredIdSet } from './useStoredIdSet';

// Where "Add project above/below" puts the new project.
export interface AddPlace {
  readonly referenceId: string;
  readonly place: 'above' | 'below';
}

export type ProjectOverlay =
  | {
      readonly kind: 'menu';
      readonly projectId: string;
      readonly archivedGroup: boolean;
      readonly owner: RefObject<HTMLElement | null>;
      // null: under the owner; else where the right click was.
      readonly pointer: MenuPosition | null;
    }
  | { readonly kind: 'add'; readonly parentId: string | null; readonly place: AddPlace | null }
  | { readonly kind: 'edit' | 'move' | 'delete'; readonly projectId: string };

export interface ProjectActions {
  readonly overlay: ProjectOverlay | null;
  readonly folded: StoredIdSet;
  open(overlay: ProjectOverlay): void;
  close(): void;
  // Unfolds the project in the sidebar tree when it is folded.
  unfold(projectId: string | null): void;
}

const ActionsContext = createContext<ProjectActions | null>(null);

export function ProjectActionsProvider({ children }: { children: ReactNode }) {
  const [overlay, setOverlay] = useState<ProjectOverlay | null>(null);
  const folded = useStoredIdSet('collapsedProjects');
  const { ids, replace } = folded;
  const close = useCallback(() => setOverlay(null), []);
  const unfold = useCallback(
    (projectId: string | null) => {
      if (projectId === null || !ids.has(projectId)) return;
      const next = new Set(ids);
      next.delete(projectId);
      replace(next);
    },
    [ids, replace],
  );
  const actions = useMemo(() => ({ overlay, folded, open: setOverlay, close, unfold }), [overlay, folded, close, unfold]);
  return (
    <ActionsContext.Provider value={actions}>{children}</ActionsContext.Provider>
  );
}

export function useProjectActions(): ProjectActions {
  const actions = useContext(ActionsContext);
  if (!actions) throw new Error('useProjectActions must be used inside ProjectActionsProvider');
  return actions;
}

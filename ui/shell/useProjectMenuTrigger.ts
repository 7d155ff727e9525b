// Opens a project's actions menu from its row: the "…" button toggles it
// under itself, a right click anywhere on the row opens it at the pointer
// instead of the platform's menu. The button owns the menu either way.
import { useRef, type MouseEvent, type RefObject } from 'react';

import { useProjectActions } from './projectActions';

export interface ProjectMenuTrigger {
  readonly button: RefObject<HTMLButtonElement | null>;
  readonly open: boolean;
  toggle(): void;
  openAtPointer(event: MouseEvent): void;
}

export function useProjectMenuTrigger(projectId: string, archivedGroup: boolean): ProjectMenuTrigger {
  const { overlay, open, close } = useProjectActions();
  const button = useRef<HTMLButtonElement>(null);
  const isOpen = overlay?.kind === 'menu' && overlay.owner === button;
  return {
    button,
    open: isOpen,
    toggle: () => (isOpen ? close() : open({ kind: 'menu', projectId, archivedGroup, owner: button, pointer: null })),
    openAtPointer: (event) => {
      event.preventDefault();
      open({ kind: 'menu', projectId, archivedGroup, owner: button, pointer: { top: event.clientY, left: event.clientX } });
    },
  };
}

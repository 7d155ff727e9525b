// Dragging a project row of the sidebar tree to a new place. A primary
// press on a row (not on its fold toggle or "…" button) arms the drag; it
// starts once the pointer has travelled 4 px, and the body gets the class
// `project-dragging`. On every move the place under the pointer is found
// (a project row, where the pointer's height in it gives the zone, or a
// top-level place) and the engine's verdict taken. Releasing swallows the
// click it would make and, on a "move", places the project and unfolds its
// new parent. A cancelled pointer, the window losing focus or Escape
// (caught before anything else sees it) end the drag without change; a new
// drag ends any previous one.
//
// Rows mark themselves with `data-drop-project` (the id), top-level places
// with `data-drop-top`.
import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { useProjectActions } from './projectActions';
import { dropVerdict, dropZone, type DropTarget, type DropVerdict } from './projectTree';

const kThreshold = 4;
const kDraggingClass = 'project-dragging';

export interface ProjectDrag {
  readonly moving: string;
  readonly target: DropTarget;
  readonly verdict: DropVerdict;
  readonly pointer: { readonly x: number; readonly y: number };
}

function targetAt(engine: ReturnType<typeof useEngine>, x: number, y: number): DropTarget {
  const element = document.elementFromPoint(x, y);
  const row = element?.closest<HTMLElement>('[data-drop-project]');
  const id = row?.dataset.dropProject;
  if (row && id) {
    const box = row.getBoundingClientRect();
    return { kind: 'project', id, zone: dropZone(engine, y, box.top, box.height) };
  }
  return element?.closest('[data-drop-top]') ? { kind: 'top' } : null;
}

// The click that ends a real drag goes nowhere.
function swallowNextClick() {
  const swallow = (event: MouseEvent) => {
    event.preventDefault();
    event.stopPropagation();
  };
  window.addEventListener('click', swallow, { capture: true, once: true });
  setTimeout(() => window.removeEventListener('click', swallow, { capture: true }), 0);
}

export function useProjectDrag() {
  const engine = useEngine();
  const { placeProject } = useTodoStore();
  const { unfold } = useProjectActions();
  const [drag, setDrag] = useState<ProjectDrag | null>(null);
  const endPrevious = useRef<(() => void) | null>(null);
  const commit = useRef({ placeProject, unfold });
  commit.current = { placeProject, unfold };

  useEffect(() => () => endPrevious.current?.(), []);

  const onPointerDown = useCallback(
    (moving: string, event: ReactPointerEvent<HTMLElement>) => {
      if (event.button !== 0 || !event.isPrimary) return;
      if ((event.target as Element).closest('.sidebar-row__fold, .sidebar-row__actions')) return;
      endPrevious.current?.();
      const start = { x: event.clientX, y: event.clientY };
      let current: ProjectDrag | null = null;

      const end = () => {
        window.removeEventListener('pointermove', onMove);
        window.removeEventListener('pointerup', onUp);
        window.removeEventListener('pointercancel', end);
        window.removeEventListener('blur', end);
        window.removeEventListener('keydown', onKey, true);
        document.body.classList.remove(kDraggingClass);
        endPrevious.current = null;
        setDrag(null);
      };
      const onMove = (move: PointerEvent) => {
        if (!current && Math.hypot(move.clientX - start.x, move.clientY - start.y) < kThreshold) return;
        if (!current) document.body.classList.add(kDraggingClass);
        const target = targetAt(engine, move.clientX, move.clientY);
        const sameTarget = current !== null && JSON.stringify(current.target) === JSON.stringify(target);
        const verdict = sameTarget ? current!.verdict : dropVerdict(engine, moving, target);
        current = { moving, target, verdict, pointer: { x: move.clientX, y: move.clientY } };
        setDrag(current);
      };
      const onUp = () => {
        const verdict = current?.verdict;
        if (current) swallowNextClick();
        end();
        if (verdict?.verdict !== 'move') return;
        commit.current.unfold(verdict.parentId);
        void commit.current.placeProject(moving, verdict.parentId, verdict.beforeId);
      };
      const onKey = (key: KeyboardEvent) => {
        if (key.key !== 'Escape' || !current) return;
        key.preventDefault();
        key.stopPropagation();
        end();
      };

      window.addEventListener('pointermove', onMove);
      window.addEventListener('pointerup', onUp);
      window.addEventListener('pointercancel', end);
      window.addEventListener('blur', end);
      window.addEventListener('keydown', onKey, true);
      endPrevious.current = end;
    },
    [engine],
  );

  return { drag, onPointerDown };
}

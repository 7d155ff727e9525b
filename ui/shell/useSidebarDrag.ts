// Dragging the sidebar's edge. A press of the primary button arms the drag;
// it starts after 4 px of travel, and from then on the width follows the
// pointer and the body carries `sidebar-resizing`. Releasing stores the
// width and swallows the click; a cancelled pointer, the window losing focus
// or Escape (taken before anything else sees it) puts back the width from
// before the drag and stores nothing. A new press ends a drag still going.
import { useCallback, useEffect, useRef, type PointerEvent } from 'react';

import type { SidebarWidth } from './useSidebarWidth';

export const kDragThresholdPx = 4;
const kResizingClass = 'sidebar-resizing';

interface Drag {
  readonly pointerId: number;
  readonly startX: number;
  readonly startY: number;
  readonly startWidth: number;
  started: boolean;
  // The width asked for by the last move, before clamping.
  width: number;
  end(): void;
}

export interface SidebarDragHandlers {
  onPointerDown(event: PointerEvent<HTMLElement>): void;
  onPointerMove(event: PointerEvent<HTMLElement>): void;
  onPointerUp(event: PointerEvent<HTMLElement>): void;
  onPointerCancel(event: PointerEvent<HTMLElement>): void;
}

export function useSidebarDrag({ width, setWidth }: SidebarWidth): SidebarDragHandlers {
  const drag = useRef<Drag | null>(null);
  const widthRef = useRef(width);
  widthRef.current = width;

  const finish = useCallback(
    (outcome: 'keep' | 'restore') => {
      const current = drag.current;
      if (!current) return;
      drag.current = null;
      current.end();
      if (!current.started) return;
      if (outcome === 'keep') setWidth(current.width, true);
      else setWidth(current.startWidth, false);
    },
    [setWidth],
  );

  useEffect(() => () => finish('restore'), [finish]);

  const onPointerDown = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      if (event.button !== 0 || !event.isPrimary) return;
      finish('restore');
      const handle = event.currentTarget;
      handle.setPointerCapture(event.pointerId);
      const onKey = (key: KeyboardEvent) => {
        if (key.key !== 'Escape' || !drag.current?.started) return;
        key.preventDefault();
        key.stopImmediatePropagation();
        finish('restore');
      };
      const onBlur = () => finish('restore');
      window.addEventListener('keydown', onKey, true);
      window.addEventListener('blur', onBlur);
      drag.current = {
        pointerId: event.pointerId,
        startX: event.clientX,
        startY: event.clientY,
        startWidth: widthRef.current,
        started: false,
        width: widthRef.current,
        end: () => {
          window.removeEventListener('keydown', onKey, true);
          window.removeEventListener('blur', onBlur);
          document.body.classList.remove(kResizingClass);
          if (handle.hasPointerCapture(event.pointerId)) handle.releasePointerCapture(event.pointerId);
        },
      };
    },
    [finish],
  );

  const onPointerMove = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      const current = drag.current;
      if (!current || current.pointerId !== event.pointerId) return;
      const dx = event.clientX - current.startX;
      if (!current.started) {
        if (Math.hypot(dx, event.clientY - current.startY) < kDragThresholdPx) return;
        current.started = true;
        document.body.classList.add(kResizingClass);
      }
      current.width = current.startWidth + dx;
      setWidth(current.width, false);
    },
    [setWidth],
  );

  const onPointerUp = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      if (drag.current?.pointerId !== event.pointerId) return;
      if (drag.current.started) swallowNextClick();
      finish('keep');
    },
    [finish],
  );

  const onPointerCancel = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      if (drag.current?.pointerId === event.pointerId) finish('restore');
    },
    [finish],
  );

  return { onPointerDown, onPointerMove, onPointerUp, onPointerCancel };
}

// The click that ends a drag must not act on whatever lies under the pointer.
function swallowNextClick(): void {
  const swallow = (event: MouseEvent) => {
    event.stopPropagation();
    event.preventDefault();
  };
  window.addEventListener('click', swallow, { capture: true, once: true });
  // A release that produces no click must not swallow a later one.
  setTimeout(() => window.removeEventListener('click', swallow, true), 0);
}

// The handle on the sidebar's right edge: a focusable vertical separator
// that reports the width, moves it with the arrow keys (Shift for larger
// steps), Home, End and Enter, resets it on a double click, and drags it.
import type { KeyboardEvent } from 'react';

import { kSidebarDefaultWidth, kSidebarMinWidth, widthAfterKey } from './sidebarWidth';
import { useSidebarDrag } from './useSidebarDrag';
import type { SidebarWidth } from './useSidebarWidth';

export function SidebarResizer({ sidebar }: { sidebar: SidebarWidth }) {
  const drag = useSidebarDrag(sidebar);
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const next = widthAfterKey(event.key, event.shiftKey, sidebar.width, window.innerWidth);
    if (next === null) return;
    event.preventDefault();
    sidebar.setWidth(next, true);
  };
  return (
    <div
      className="sidebar-resizer"
      role="separator"
      aria-orientation="vertical"
      aria-label="Resize sidebar"
      aria-valuenow={sidebar.width}
      aria-valuemin={kSidebarMinWidth}
      aria-valuemax={sidebar.cap}
      tabIndex={0}
      data-drag-region="false"
      onKeyDown={onKeyDown}
      onDoubleClick={() => sidebar.setWidth(kSidebarDefaultWidth, true)}
      {...drag}
    />
  );
}

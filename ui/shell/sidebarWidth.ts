// The sidebar's width: how far it may grow in a window of a given width,
// how a stored text reads, and what the resize handle's keys make of it.
// Widths are whole CSS pixels.

export const kSidebarMinWidth = 220;
export const kSidebarMaxWidth = 420;
export const kSidebarDefaultWidth = 250;
export const kSidebarKeyStep = 16;
export const kSidebarLargeKeyStep = 48;
// The sidebar never takes more of the window than this.
export const kSidebarMaxShare = 0.45;

const between = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

// The widest the sidebar may be in a window this wide (null: width unknown).
export function sidebarCap(windowWidth: number | null): number {
  if (windowWidth === null || !Number.isFinite(windowWidth)) return kSidebarMaxWidth;
  return between(Math.floor(windowWidth * kSidebarMaxShare), kSidebarMinWidth, kSidebarMaxWidth);
}

export function clampSidebarWidth(width: number, windowWidth: number | null): number {
  if (!Number.isFinite(width)) return kSidebarDefaultWidth;
  return Math.round(between(width, kSidebarMinWidth, sidebarCap(windowWidth)));
}

// A stored width: blank, unreadable or out-of-range text reads as the default.
export function readSidebarWidth(text: string | null): number {
  if (text === null || text.trim() === '') return kSidebarDefaultWidth;
  const width = Number(text);
  if (!Number.isFinite(width) || width < kSidebarMinWidth || width > kSidebarMaxWidth) return kSidebarDefaultWidth;
  return Math.round(width);
}

export const sidebarWidthText = (width: number): string => String(Math.round(width));

// The width a key on the resize handle sets, or null for a key it leaves alone.
export function widthAfterKey(key: string, shiftKey: boolean, width: number, windowWidth: number | null): number | null {
  const step = shiftKey ? kSidebarLargeKeyStep : kSidebarKeyStep;
  switch (key) {
    case 'ArrowLeft':
      return clampSidebarWidth(width - step, windowWidth);
    case 'ArrowRight':
      return clampSidebarWidth(width + step, windowWidth);
    case 'Home':
      return kSidebarMinWidth;
    case 'End':
      return sidebarCap(windowWidth);
    case 'Enter':
      return clampSidebarWidth(kSidebarDefaultWidth, windowWidth);
    default:
      return null;
  }
}

// Publishes the width as the style variable the layout reads.
export function publishSidebarWidth(root: HTMLElement, width: number): void {
  root.style.setProperty('--sidebar-width', `${width}px`);
}

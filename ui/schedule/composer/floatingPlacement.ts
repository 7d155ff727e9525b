// Where the composers' floating parts go, in CSS pixels of the window's
// viewport (y grows downwards): a chip's menu under or over its chip, and
// the Today add card beside a marked range's preview block or in the middle
// of the main area. Both keep 8 px from the window's edges and 6 px from
// what they stand next to. Pure geometry over measured rectangles.
import type { PopoverPosition, Rect } from '../../shell/dueEditing';

export const kFloatMargin = 8;
export const kFloatGap = 6;
// Without a preview block the add card stands this far below the main area's top.
export const kCardTopOffset = 96;
// The add card starts this far right of the preview block's left edge.
export const kCardIndent = 12;

export interface Size {
  readonly width: number;
  readonly height: number;
}

export interface Viewport {
  readonly windowWidth: number;
  readonly windowHeight: number;
}

const within = (value: number, low: number, high: number) => Math.max(low, Math.min(value, high));

// At the chip's left edge; 6 px below it when it fits, else 6 px above it
// when that fits, else on the side with more room, scrolling within it.
export function placeChipMenu(chip: Rect, menu: Size, { windowWidth, windowHeight }: Viewport): PopoverPosition {
  const left = within(chip.left, kFloatMargin, windowWidth - kFloatMargin - menu.width);
  const roomBelow = windowHeight - kFloatMargin - (chip.bottom + kFloatGap);
  const roomAbove = chip.top - kFloatGap - kFloatMargin;
  if (menu.height <= roomBelow) return { top: chip.bottom + kFloatGap, left };
  if (menu.height <= roomAbove) return { top: chip.top - kFloatGap - menu.height, left };
  if (roomBelow >= roomAbove) return { top: chip.bottom + kFloatGap, left, maxHeight: Math.max(0, roomBelow) };
  return { top: kFloatMargin, left, maxHeight: Math.max(0, roomAbove) };
}

// Beside the preview block of a marked range when there is one, else
// centred on the main area 96 px below its top; computed once, on opening.
export function placeAddCard(
  anchor: { readonly preview: Rect | null; readonly mainArea: Rect },
  card: Size,
  { windowWidth, windowHeight }: Viewport,
): { top: number; left: number } {
  const clampX = (x: number) => within(x, kFloatMargin, windowWidth - kFloatMargin - card.width);
  const { preview, mainArea } = anchor;
  if (preview === null) {
    const centre = (mainArea.left + mainArea.right) / 2;
    return { top: mainArea.top + kCardTopOffset, left: clampX(centre - card.width / 2) };
  }
  const left = clampX(preview.left + kCardIndent);
  const below = preview.bottom + kFloatGap;
  if (below + card.height <= windowHeight - kFloatMargin) return { top: below, left };
  const above = preview.top - kFloatGap - card.height;
  if (above >= kFloatMargin) return { top: above, left };
  return { top: within(below, kFloatMargin, windowHeight - kFloatMargin - card.height), left };
}

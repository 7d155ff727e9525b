// The menu of a composer chip: radio items drawn above the content at a
// fixed position (measured unseen first, then placed by placeChipMenu). On
// opening, focus goes to the chosen item, or the first. ArrowDown and
// ArrowUp move cyclically, Home and End jump; Escape closes and gives focus
// back to the chip, Tab closes; a press outside (except on the chip, which
// toggles the menu itself) or a window resize closes it. Choosing an item
// closes the menu, gives focus back to the chip and applies the item. No
// key press inside reaches the window's shortcuts.
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type KeyboardEvent, type RefObject } from 'react';
import { createPortal } from 'react-dom';

import { useEngine } from '../../core/engineContext';
import { placeChipMenu, type PopoverPosition } from '../../shell/dueEditing';
import { menuKeyTarget } from '../../shell/menuKeys';

export interface ChipMenuItem {
  readonly key: string;
  readonly label: string;
  readonly depth: number; // 0 for items that are not in the project tree
  readonly chosen: boolean;
  choose(): void;
}

export interface ChipMenuProps {
  label: string;
  items: readonly ChipMenuItem[];
  chip: RefObject<HTMLElement | null>;
  onClose(): void;
}

// Items below the top level step in by their depth.
const indentOf = (depth: number) => (depth > 0 ? 10 + 14 * depth : undefined);

const itemsOf = (menu: HTMLElement | null) => [...(menu?.querySelectorAll<HTMLElement>('[role="menuitemradio"]') ?? [])];

export function ChipMenu({ label, items, chip, onClose }: ChipMenuProps) {
  const engine = useEngine();
  const menu = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState<PopoverPosition | null>(null);

  useLayoutEffect(() => {
    const box = chip.current?.getBoundingClientRect();
    const size = menu.current?.getBoundingClientRect();
    if (!box) return;
    setPosition(
      placeChipMenu(engine, box, {
        width: size?.width ?? 0,
        height: menu.current?.scrollHeight ?? 0,
        windowWidth: window.innerWidth,
        windowHeight: window.innerHeight,
      }),
    );
    // Placed once, where it opened.
  }, []);

  // Focus waits for the placement: a hidden item cannot take it.
  const placed = position !== null;
  useEffect(() => {
    if (!placed) return;
    const all = itemsOf(menu.current);
    (all[items.findIndex((item) => item.chosen)] ?? all[0])?.focus();
  }, [placed]);

  useEffect(() => {
    const onPress = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!menu.current?.contains(target) && !chip.current?.contains(target)) onClose();
    };
    document.addEventListener('pointerdown', onPress, true);
    window.addEventListener('resize', onClose);
    return () => {
      document.removeEventListener('pointerdown', onPress, true);
      window.removeEventListener('resize', onClose);
    };
  }, [chip, onClose]);

  const closeToChip = () => {
    onClose();
    chip.current?.focus();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    event.stopPropagation();
    const all = itemsOf(menu.current);
    const target = menuKeyTarget(event.key, all.indexOf(document.activeElement as HTMLElement), all.length);
    if (target !== null) {
      event.preventDefault();
      all[target]?.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      closeToChip();
    } else if (event.key === 'Tab') {
      onClose();
    }
  };

  const style: CSSProperties = position
    ? { top: position.top, left: position.left, ...(position.maxHeight !== undefined ? { maxHeight: position.maxHeight } : {}) }
    : { top: -10000, left: -10000, visibility: 'hidden' };
  return createPortal(
    <div ref={menu} role="menu" aria-label={label} className="chip-menu" style={style} data-no-shortcuts="" onKeyDown={onKeyDown}>
      {items.map((item) => (
        <button
          key={item.key}
          type="button"
          role="menuitemradio"
          aria-checked={item.chosen}
          tabIndex={-1}
          className="chip-menu__item"
          style={{ paddingInlineStart: indentOf(item.depth) }}
          onClick={() => {
            closeToChip();
            item.choose();
          }}
        >
          <span className="chip-menu__check" aria-hidden="true" />
          {item.label}
        </button>
      ))}
    </div>,
    // In the landmark of its chip, outside any moving list.
    chip.current?.closest('main') ?? document.body,
  );
}

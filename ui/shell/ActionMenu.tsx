// An actions menu floating over the window: groups of items separated by
// dividers. It is measured first, then put where `place` says. On opening
// the first item takes focus; ArrowDown and ArrowUp move cyclically, Home
// and End jump; Escape closes and gives focus back to the owner (the
// button that opened it), Tab closes. A press outside (except on the
// owner, which toggles the menu itself), the window losing focus or a
// resize closes it. Choosing an item closes the menu, gives focus back to
// the owner, then acts, so a dialog the item opens returns focus there.
// It is drawn in the landmark of its owner (the sidebar or the main area),
// outside any moving list.
import { Fragment, useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import { createPortal } from 'react-dom';

import { menuKeyTarget } from './menuKeys';

import '../styles/actionMenu.css';

export interface ActionMenuItem {
  readonly key: string;
  readonly label: string;
  readonly dangerous: boolean;
  choose(): void;
}

export interface MenuPlacement {
  readonly top: number;
  readonly left: number;
}

export interface ActionMenuProps {
  label: string;
  groups: readonly (readonly ActionMenuItem[])[];
  owner: RefObject<HTMLElement | null>;
  place(size: { width: number; height: number }): MenuPlacement;
  onClose(): void;
}

const itemsOf = (menu: HTMLElement | null) => [...(menu?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? [])];

export function ActionMenu({ label, groups, owner, place, onClose }: ActionMenuProps) {
  const menu = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState<MenuPlacement | null>(null);

  useLayoutEffect(() => {
    const box = menu.current?.getBoundingClientRect();
    setPosition(place({ width: box?.width ?? 0, height: box?.height ?? 0 }));
    // Placed once, where it opened.
  }, []);

  // Focus waits for the placement: a hidden item cannot take it.
  const placed = position !== null;
  useEffect(() => {
    if (placed) itemsOf(menu.current)[0]?.focus();
  }, [placed]);

  useEffect(() => {
    const onPress = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!menu.current?.contains(target) && !owner.current?.contains(target)) onClose();
    };
    document.addEventListener('pointerdown', onPress, true);
    window.addEventListener('blur', onClose);
    window.addEventListener('resize', onClose);
    return () => {
      document.removeEventListener('pointerdown', onPress, true);
      window.removeEventListener('blur', onClose);
      window.removeEventListener('resize', onClose);
    };
  }, [owner, onClose]);

  const closeToOwner = () => {
    onClose();
    owner.current?.focus();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    event.stopPropagation();
    const items = itemsOf(menu.current);
    const at = items.indexOf(document.activeElement as HTMLElement);
    const target = menuKeyTarget(event.key, at, items.length);
    if (target !== null) {
      event.preventDefault();
      items[target]?.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      closeToOwner();
    } else if (event.key === 'Tab') {
      onClose();
    }
  };

  const style = position ? { top: position.top, left: position.left } : { top: 0, left: 0, visibility: 'hidden' as const };
  return createPortal(
    <div ref={menu} role="menu" aria-label={label} className="action-menu" style={style} data-no-shortcuts="" onKeyDown={onKeyDown}>
      {groups.map((group, index) => (
        <Fragment key={group[0]?.key ?? index}>
          {index > 0 && <div role="separator" className="action-menu__divider" />}
          {group.map((item) => (
            <button
              key={item.key}
              type="button"
              role="menuitem"
              tabIndex={-1}
              className={`action-menu__item${item.dangerous ? ' action-menu__item--danger' : ''}`}
              onClick={() => {
                closeToOwner();
                item.choose();
              }}
            >
              {item.label}
            </button>
          ))}
        </Fragment>
      ))}
    </div>,
    owner.current?.closest('aside, main') ?? document.body,
  );
}

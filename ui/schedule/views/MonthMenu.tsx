// The Upcoming month menu: a button showing the anchor's month and year that
// opens the twelve month choices (this month and the eleven after it); the
// anchor's month is marked as chosen, and choosing one moves the anchor to
// its date. Focus goes to the chosen item (else the first); ArrowDown and
// ArrowUp move cyclically, Home and End jump, Escape closes and returns
// focus to the button, and a press outside or Tab closes.
import { useEffect, useId, useRef, useState, type KeyboardEvent } from 'react';

import { menuKeyTarget } from '../../shell/menuKeys';
import type { MonthChoice } from '../taskViews';
import { monthYear } from './localeDates';

export interface MonthMenuProps {
  anchor: string;
  choices: readonly MonthChoice[];
  onChoose(date: string): void;
}

export function MonthMenu({ anchor, choices, onChoose }: MonthMenuProps) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const menuId = useId();
  const anchorMonth = anchor.slice(0, 7);

  useEffect(() => {
    if (!open) return;
    const items = itemsOf(menu.current);
    (items.find((item) => item.getAttribute('aria-checked') === 'true') ?? items[0])?.focus();
    const onPress = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!menu.current?.contains(target) && !button.current?.contains(target)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPress);
    return () => document.removeEventListener('pointerdown', onPress);
  }, [open]);

  const close = () => {
    setOpen(false);
    button.current?.focus();
  };
  const onMenuKey = (event: KeyboardEvent<HTMLDivElement>) => {
    const items = itemsOf(menu.current);
    const at = items.indexOf(document.activeElement as HTMLElement);
    const target = menuKeyTarget(event.key, at, items.length);
    if (target !== null) {
      event.preventDefault();
      items[target]?.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      close();
    } else if (event.key === 'Tab') {
      setOpen(false);
    }
  };

  return (
    <div className="month-menu">
      <button
        ref={button}
        type="button"
        className="month-menu__button"
        aria-label={`Jump to month, ${monthYear(anchor)}`}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        onClick={() => setOpen((current) => !current)}
      >
        {monthYear(anchor)}
      </button>
      {open && (
        <div
          ref={menu}
          id={menuId}
          role="menu"
          aria-label="Jump to month"
          className="month-menu__list"
          onKeyDown={onMenuKey}
        >
          {choices.map((choice) => (
            <button
              key={choice.key}
              type="button"
              role="menuitemradio"
              aria-checked={choice.key === anchorMonth}
              tabIndex={-1}
              className="month-menu__item"
              onClick={() => {
                close();
                onChoose(choice.date);
              }}
            >
              {monthYear(choice.date)}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

const itemsOf = (menu: HTMLElement | null) => [
  ...(menu?.querySelectorAll<HTMLElement>('[role="menuitemradio"]') ?? []),
];

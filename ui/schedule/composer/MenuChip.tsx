// A chip that opens a menu of choices (the priority and project chips). Its
// name says what it chooses, followed by what it shows (the current choice),
// so the visible text is part of the name.
import { useCallback, useId, useRef, useState, type ReactNode } from 'react';

import { ChipMenu, type ChipMenuItem } from './ChipMenu';

export interface MenuChipProps {
  label: string; // "Choose project"
  shown: string; // the current choice, as the chip shows it
  icon: ReactNode;
  menuLabel: string;
  items: readonly ChipMenuItem[];
  set: boolean; // drawn as set
}

export function MenuChip({ label, shown, icon, menuLabel, items, set }: MenuChipProps) {
  const [open, setOpen] = useState(false);
  const chip = useRef<HTMLButtonElement>(null);
  const close = useCallback(() => setOpen(false), []);
  const labelId = useId();
  const shownId = useId();
  return (
    <>
      <button
        ref={chip}
        type="button"
        className={`chip${set ? ' chip--set' : ''}`}
        title={label}
        aria-labelledby={`${labelId} ${shownId}`}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((held) => !held)}
      >
        <span id={labelId} className="visually-hidden">
          {label}
        </span>
        {icon}
        <span id={shownId}>{shown}</span>
      </button>
      {open && <ChipMenu label={menuLabel} items={items} chip={chip} onClose={close} />}
    </>
  );
}

// The project dialog's colour list: a button showing the chosen colour's
// dot and name, and the list of choices it opens, under the button or, when
// there is no room below, above it (the engine places it). Focus stays on
// the button (a combobox that only selects); the active choice is its
// active descendant. Closed,
// ArrowDown, ArrowUp, Enter and Space open it on the current choice. Open,
// ArrowDown and ArrowUp move (stopping at the ends), Home and End jump,
// Enter and Space choose, Escape closes the list only, Tab closes it.
// Hovering makes a choice active; a press outside closes the list.
import { useEffect, useId, useRef, useState, type KeyboardEvent } from 'react';

import { useEngine } from '../core/engineContext';
import { ColourDot } from './ColourDot';
import { palette } from './palette';
import { placeColourList, projectMark, type ColourListPlacement } from './projectTree';

export interface ColourListBoxProps {
  labelId: string;
  // Palette keys; null is "Default", the colour chosen from the id.
  choices: readonly (string | null)[];
  value: string | null;
  // The edited project, whose id gives the "Default" colour.
  projectId: string | null;
  onChange(color: string | null): void;
}

interface Choice {
  readonly key: string | null;
  readonly name: string;
  readonly light: string;
  readonly dark: string;
}

function useChoices(choices: readonly (string | null)[], projectId: string | null): Choice[] {
  const engine = useEngine();
  const [rows] = useState(() => new Map(palette(engine).map((row) => [row.key, row])));
  return choices.flatMap((key): Choice[] => {
    if (key === null) {
      const mark = projectMark(engine, null, projectId ?? '');
      return [{ key, name: 'Default', light: mark.light, dark: mark.dark }];
    }
    const row = rows.get(key);
    return row ? [{ key, name: row.name, light: row.light, dark: row.dark }] : [];
  });
}

export function ColourListBox({ labelId, choices, value, projectId, onChange }: ColourListBoxProps) {
  const engine = useEngine();
  const options = useChoices(choices, projectId);
  const [placement, setPlacement] = useState<ColourListPlacement | null>(null);
  const [active, setActive] = useState(0);
  const button = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLUListElement>(null);
  const listId = useId();
  const chosenIndex = Math.max(0, options.findIndex((option) => option.key === value));
  const chosen = options[chosenIndex];
  const open = placement !== null;

  const openList = () => {
    const box = button.current?.getBoundingClientRect();
    setActive(chosenIndex);
    setPlacement(placeColourList(engine, box?.top ?? 0, box?.bottom ?? 0, window.innerHeight));
  };
  const choose = (index: number) => {
    const option = options[index];
    if (option) onChange(option.key);
    setPlacement(null);
  };

  useEffect(() => {
    if (!open) return;
    const onPress = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!list.current?.contains(target) && !button.current?.contains(target)) setPlacement(null);
    };
    document.addEventListener('pointerdown', onPress, true);
    return () => document.removeEventListener('pointerdown', onPress, true);
  }, [open]);

  useEffect(() => {
    if (open) list.current?.children[active]?.scrollIntoView({ block: 'nearest' });
  }, [open, active]);

  const onKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    const last = options.length - 1;
    if (!open) {
      if (['ArrowDown', 'ArrowUp', 'Enter', ' '].includes(event.key)) {
        event.preventDefault();
        openList();
      }
      return;
    }
    const moves: Record<string, number> = {
      ArrowDown: Math.min(active + 1, last),
      ArrowUp: Math.max(active - 1, 0),
      Home: 0,
      End: last,
    };
    if (event.key in moves) {
      event.preventDefault();
      setActive(moves[event.key]!);
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      choose(active);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      setPlacement(null);
    } else if (event.key === 'Tab') {
      setPlacement(null);
    }
  };

  const optionId = (index: number) => `${listId}-${index}`;
  return (
    <div className="colour-list">
      <button
        ref={button}
        type="button"
        role="combobox"
        className="colour-list__button"
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        aria-labelledby={labelId}
        aria-activedescendant={open ? optionId(active) : undefined}
        onClick={() => (open ? setPlacement(null) : openList())}
        onKeyDown={onKeyDown}
      >
        {chosen && <ColourDot light={chosen.light} dark={chosen.dark} />}
        <span className="colour-list__name">{chosen?.name ?? ''}</span>
      </button>
      {open && (
        <ul
          ref={list}
          id={listId}
          role="listbox"
          tabIndex={-1}
          aria-labelledby={labelId}
          className={`colour-list__options${placement.above ? ' colour-list__options--above' : ''}`}
          style={{ maxHeight: placement.maxHeight }}
          onMouseDown={(event) => event.preventDefault()}
        >
          {options.map((option, index) => (
            <li
              key={option.key ?? 'default'}
              id={optionId(index)}
              role="option"
              aria-selected={index === chosenIndex}
              className={`colour-list__option${index === active ? ' colour-list__option--active' : ''}`}
              onPointerEnter={() => setActive(index)}
              onClick={() => choose(index)}
            >
              <ColourDot light={option.light} dark={option.dark} />
              <span className="colour-list__name">{option.name}</span>
              {index === chosenIndex && <span aria-hidden="true">✓</span>}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

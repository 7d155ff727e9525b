// The month on show as a grid of six weeks, Monday first. Each day is a
// button named in full ("Wednesday 12 March 2025") and marked when it lies
// outside the month, is today, or is the value's date. Only one day is in
// the tab order: the focused day when the grid holds it, else the 1st of
// the month. Keys mean what pickerKeyAction says; when the focused day
// changes, focus follows it, but only if it was already in the grid.
import { useEffect, useMemo, useRef, type KeyboardEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import { calendarGrid, pickerDayLabel, pickerKeyAction, pickerWeekdayHeaders } from '../dueEditing';
import { yearAndMonth } from './shownMonth';

export interface MonthGridProps {
  title: string; // "March 2025"
  shownMonth: string; // its 1st day
  focusedDay: string;
  selectedDate: string | null;
  today: string;
  onFocusDay(date: string): void;
  onChooseDay(date: string): void;
  onMove(date: string): void;
  onSelect(date: string): void;
  onClose(): void;
}

export function MonthGrid(props: MonthGridProps) {
  const { title, shownMonth, focusedDay, selectedDate, today } = props;
  const engine = useEngine();
  const grid = useRef<HTMLTableElement>(null);
  const headers = useMemo(() => pickerWeekdayHeaders(engine), [engine]);
  const weeks = useMemo(() => {
    const { year, month } = yearAndMonth(shownMonth);
    return calendarGrid(engine, year, month).map((week) =>
      week.map((cell) => ({ ...cell, label: pickerDayLabel(engine, cell.date) })),
    );
  }, [engine, shownMonth]);
  const tabbable = weeks.some((week) => week.some((cell) => cell.date === focusedDay)) ? focusedDay : shownMonth;

  useEffect(() => {
    const root = grid.current;
    if (!root?.contains(document.activeElement)) return;
    root.querySelector<HTMLElement>(`[data-date="${focusedDay}"]`)?.focus();
  }, [focusedDay, shownMonth]);

  const onKeyDown = (event: KeyboardEvent<HTMLTableElement>) => {
    const { key, ctrlKey, altKey, metaKey } = event;
    const outcome = pickerKeyAction(engine, focusedDay, { key, ctrlKey, altKey, metaKey });
    if (outcome.action === 'none') return;
    event.preventDefault();
    if (outcome.action === 'close') props.onClose();
    else if (outcome.action === 'move') props.onMove(outcome.date);
    else if (outcome.action === 'select') props.onSelect(outcome.date);
  };

  return (
    <table ref={grid} role="grid" aria-label={title} className="date-picker__grid" onKeyDown={onKeyDown}>
      <thead>
        <tr>
          {headers.map((header) => (
            <th key={header.name} scope="col" aria-label={header.name} className="date-picker__weekday">
              {header.abbreviation}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {weeks.map((week, row) => (
          // Cells are kept by position, so the focused button survives a turn of the month.
          <tr key={row}>
            {week.map((cell, column) => {
              const selected = cell.date === selectedDate;
              const marks = [
                !cell.inMonth && ' date-picker__day--outside',
                cell.date === today && ' date-picker__day--today',
                selected && ' date-picker__day--selected',
              ];
              return (
                <td key={column} aria-selected={selected}>
                  <button
                    type="button"
                    className={`date-picker__day${marks.filter(Boolean).join('')}`}
                    data-date={cell.date}
                    aria-label={cell.label}
                    aria-current={cell.date === today ? 'date' : undefined}
                    tabIndex={cell.date === tabbable ? 0 : -1}
                    onFocus={() => props.onFocusDay(cell.date)}
                    onClick={() => props.onChooseDay(cell.date)}
                  >
                    {Number(cell.date.slice(8))}
                  </button>
                </td>
              );
            })}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

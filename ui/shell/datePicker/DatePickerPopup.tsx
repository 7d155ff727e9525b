// The open picker: a dialog at a fixed place above everything, drawn on the
// document's body. It keeps the focused day and the month on show (both
// from the value's date, else today, when it opens) and hands every edit of
// the value straight to onChange. Focus starts on the grid's tabbable day.
// Key presses inside stay inside: the window's shortcuts never see them.
// Leaving it for anything but the trigger closes it.
import { useEffect, useRef, useState, type FocusEvent, type KeyboardEvent, type RefObject } from 'react';
import { createPortal } from 'react-dom';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { setDueDate } from '../../schedule/recurrence';
import { addMonthsClamped, pickerMonthTitle } from '../dueEditing';
import { EndTimeRow } from './EndTimeRow';
import { MonthGrid } from './MonthGrid';
import { MonthHeader } from './MonthHeader';
import { PickerFooter } from './PickerFooter';
import { QuickDateChips } from './QuickDateChips';
import { RepeatSelect } from './RepeatSelect';
import { firstOfMonth, yearAndMonth } from './shownMonth';
import { TimeRow } from './TimeRow';
import { usePopoverPlacement } from './usePopoverPlacement';
import { usePopupDismissal } from './usePopupDismissal';

export interface DatePickerPopupProps {
  id: string;
  value: Due | null;
  today: string;
  trigger: RefObject<HTMLElement | null>;
  onChange(value: Due | null): void;
  // `returnFocus`: give focus back to the trigger.
  onClose(returnFocus: boolean): void;
}

export function DatePickerPopup({ id, value, today, trigger, onChange, onClose }: DatePickerPopupProps) {
  const engine = useEngine();
  const popup = useRef<HTMLDivElement>(null);
  const content = useRef<HTMLDivElement>(null);
  const [focusedDay, setFocusedDay] = useState(() => value?.date ?? today);
  const [shownMonth, setShownMonth] = useState(() => firstOfMonth(focusedDay));
  const position = usePopoverPlacement(trigger, popup, content);
  usePopupDismissal(popup, trigger, onClose);

  useEffect(() => {
    popup.current?.querySelector<HTMLElement>('.date-picker__grid [tabindex="0"]')?.focus({ preventScroll: true });
  }, []);

  const showDay = (date: string) => {
    setFocusedDay(date);
    setShownMonth(firstOfMonth(date));
  };
  const chooseDate = (date: string) => onChange(setDueDate(engine, value, date));
  // A chip or a click shows the chosen day, turning the page if it lies in another month.
  const chooseAndShow = (date: string) => {
    chooseDate(date);
    showDay(date);
  };
  const turnMonth = (n: number) => {
    setShownMonth(addMonthsClamped(engine, shownMonth, n));
    setFocusedDay(addMonthsClamped(engine, focusedDay, n));
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    event.stopPropagation();
    if (event.key === 'Escape' && !event.defaultPrevented) {
      event.preventDefault();
      onClose(true);
    }
  };
  const onBlur = (event: FocusEvent<HTMLDivElement>) => {
    const next = event.relatedTarget;
    if (next instanceof Node && !popup.current?.contains(next) && !trigger.current?.contains(next)) onClose(false);
  };

  const { year, month } = yearAndMonth(shownMonth);
  const title = pickerMonthTitle(engine, year, month);
  const style = { top: position.top, left: position.left, maxHeight: position.maxHeight };
  // Inside a modal dialog the popup belongs to the dialog, or assistive
  // technology would treat it as the inert content behind it.
  const host = trigger.current?.closest<HTMLElement>('[aria-modal="true"]') ?? document.body;
  return createPortal(
    <div
      ref={popup}
      id={id}
      role="dialog"
      aria-label="Choose due date"
      className={`date-picker${position.maxHeight !== undefined ? ' date-picker--scrolls' : ''}`}
      style={style}
      data-no-shortcuts=""
      onKeyDown={onKeyDown}
      onBlur={onBlur}
    >
      <div ref={content} className="date-picker__content">
        <QuickDateChips
          value={value}
          today={today}
          onChooseDate={chooseAndShow}
          onClear={() => onChange(null)}
        />
        <MonthHeader title={title} onPrevious={() => turnMonth(-1)} onNext={() => turnMonth(1)} />
        <MonthGrid
          title={title}
          shownMonth={shownMonth}
          focusedDay={focusedDay}
          selectedDate={value?.date ?? null}
          today={today}
          onFocusDay={setFocusedDay}
          onChooseDay={chooseAndShow}
          onMove={showDay}
          onSelect={chooseDate}
          onClose={() => onClose(true)}
        />
        <TimeRow value={value} today={today} onChange={onChange} />
        {value?.time != null && <EndTimeRow value={value} onChange={onChange} />}
        <RepeatSelect value={value} today={today} onChange={onChange} />
        <PickerFooter
          value={value}
          today={today}
          onClear={() => {
            onChange(null);
            onClose(true);
          }}
          onDone={() => onClose(true)}
        />
      </div>
    </div>,
    host,
  );
}

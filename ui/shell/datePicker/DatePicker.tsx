// The date picker: a trigger button and, while open, a popup that edits a
// whole due value (date, time, end time, repeat rule). It holds no value of
// its own: every edit is reported at once through onChange.
import { useCallback, useEffect, useId, useRef, useState, type ReactNode } from 'react';

import type { Due } from '../../core/entities';
import { CalendarIcon } from './CalendarIcon';
import { DatePickerPopup } from './DatePickerPopup';

import '../../styles/dialogs.css';
import '../../styles/datePicker.css';

export interface DatePickerProps {
  value: Due | null;
  onChange(value: Due | null): void;
  today: string; // YYYY-MM-DD
  // Told when the popup opens and closes (the shell turns shortcuts off).
  onOpenChange?: ((open: boolean) => void) | undefined;
  triggerClassName?: string | undefined;
  // What the trigger shows; a calendar icon alone when absent.
  triggerContent?: ReactNode;
  // A text shown after that content (the due's label); it joins the
  // trigger's name too, so that what is read is what is seen.
  triggerText?: string | undefined;
}

const kTriggerName = 'Choose due date';

export function DatePicker(props: DatePickerProps) {
  const { value, onChange, today, onOpenChange, triggerClassName, triggerContent, triggerText } = props;
  const [open, setOpen] = useState(false);
  const trigger = useRef<HTMLButtonElement>(null);
  const popupId = useId();
  const reportOpen = useRef(onOpenChange);
  reportOpen.current = onOpenChange;

  // Reports the opening, and the closing too when the picker goes away open.
  useEffect(() => {
    if (!open) return;
    reportOpen.current?.(true);
    return () => reportOpen.current?.(false);
  }, [open]);

  const close = useCallback((returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) trigger.current?.focus();
  }, []);

  return (
    <>
      <button
        ref={trigger}
        type="button"
        className={`${triggerClassName ?? 'date-picker-trigger'}${value !== null ? ' is-set' : ''}`}
        aria-label={triggerText ? `${kTriggerName}: ${triggerText}` : kTriggerName}
        title={kTriggerName}
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-controls={open ? popupId : undefined}
        onClick={() => setOpen((current) => !current)}
      >
        {triggerContent ?? <CalendarIcon />}
        {triggerText}
      </button>
      {open && (
        <DatePickerPopup
          id={popupId}
          value={value}
          today={today}
          trigger={trigger}
          onChange={onChange}
          onClose={close}
        />
      )}
    </>
  );
}

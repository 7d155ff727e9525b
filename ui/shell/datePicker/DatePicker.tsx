// The date picker: a trigger button and, while open, a popup that edits a
// whole due value (date, time, end time, repeat rule). It holds no value of
// its own: every edit is reported at once through onChange.
import type { ReactNode } from 'react';

import type { Due } from '../../core/entities';

export interface DatePickerProps {
  value: Due | null;
  onChange(value: Due | null): void;
  today: string; // YYYY-MM-DD
  // Told when the popup opens and closes (the shell turns shortcuts off).
  onOpenChange?: ((open: boolean) => void) | undefined;
  triggerClassName?: string | undefined;
  // What the trigger shows; a calendar icon alone when absent.
  triggerContent?: ReactNode;
}

export function DatePicker({ value, triggerClassName, triggerContent }: DatePickerProps) {
  return (
    <button
      type="button"
      className={`${triggerClassName ?? ''}${value !== null ? ' is-set' : ''}`}
      aria-label="Choose due date"
      title="Choose due date"
      aria-haspopup="dialog"
      aria-expanded={false}
    >
      {triggerContent}
    </button>
  );
}

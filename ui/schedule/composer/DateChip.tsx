// The date chip: the date picker's trigger with a calendar icon and the
// picked due's label ("Date" when none), and, while a due is picked, the
// small "Remove due date" button, which clears it and gives focus back to
// the name field.
import type { RefObject } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';
import { CalendarIcon } from '../../shell/datePicker/CalendarIcon';
import { DatePicker } from '../../shell/datePicker/DatePicker';
import { formatDueLabel } from '../dueLanguage';

export interface DateChipProps {
  due: Due | null;
  onChange(due: Due | null): void;
  nameField: RefObject<HTMLInputElement | null>;
  onOpenChange?: ((open: boolean) => void) | undefined;
}

export function DateChip({ due, onChange, nameField, onOpenChange }: DateChipProps) {
  const engine = useEngine();
  const { today } = useTodoStore();
  return (
    <span className="date-chip">
      <DatePicker
        value={due}
        onChange={onChange}
        today={today}
        onOpenChange={onOpenChange}
        triggerClassName={`chip${due !== null ? ' chip--set' : ''}`}
        triggerContent={<CalendarIcon className="chip-icon" />}
        triggerText={due !== null ? formatDueLabel(engine, due, today) : 'Date'}
      />
      {due !== null && (
        <button
          type="button"
          className="chip chip--remove"
          aria-label="Remove due date"
          title="Remove due date"
          onClick={() => {
            onChange(null);
            nameField.current?.focus();
          }}
        >
          <span aria-hidden="true">×</span>
        </button>
      )}
    </span>
  );
}

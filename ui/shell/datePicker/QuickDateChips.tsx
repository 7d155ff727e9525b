// The quick dates above the calendar: "Today", "Tomorrow" and "Next week"
// set the date (each pressed when it is the value's date), and "No date"
// clears the value (pressed when there is none). The popup stays open.
import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { quickDates, type QuickDateId } from '../../schedule/dueLanguage';

const kChipLabels: Record<QuickDateId, string> = { today: 'Today', tomorrow: 'Tomorrow', 'next-week': 'Next week' };

export interface QuickDateChipsProps {
  value: Due | null;
  today: string;
  onChooseDate(date: string): void;
  onClear(): void;
}

export function QuickDateChips({ value, today, onChooseDate, onClear }: QuickDateChipsProps) {
  const engine = useEngine();
  return (
    <div role="group" aria-label="Quick dates" className="date-picker__chips">
      {quickDates(engine, today).map(({ id, date }) => (
        <button
          key={id}
          type="button"
          className="date-picker__chip"
          aria-pressed={value?.date === date}
          onClick={() => onChooseDate(date)}
        >
          {kChipLabels[id]}
        </button>
      ))}
      <button type="button" className="date-picker__chip" aria-pressed={value === null} onClick={onClear}>
        No date
      </button>
    </div>
  );
}

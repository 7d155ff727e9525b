// The foot of the popup: the value as its short label (read out politely as
// it changes), "Clear" (no due, and the popup closes) and "Done".
import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { formatDueLabel } from '../../schedule/dueLanguage';

export interface PickerFooterProps {
  value: Due | null;
  today: string;
  onClear(): void;
  onDone(): void;
}

export function PickerFooter({ value, today, onClear, onDone }: PickerFooterProps) {
  const engine = useEngine();
  return (
    <div className="date-picker__footer">
      <span className="date-picker__label" aria-live="polite">
        {formatDueLabel(engine, value, today)}
      </span>
      <button type="button" className="button" onClick={onClear}>
        Clear
      </button>
      <button type="button" className="button button--primary" onClick={onDone}>
        Done
      </button>
    </div>
  );
}

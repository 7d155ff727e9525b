// The end of a time range, for a due with a time. Emptying the field removes
// the end; a complete time is offered to setDueEndTime. One the engine
// refuses (at or before the start) stays in the field as typed, unapplied,
// with the engine's message as an alert, until the field gets a good end or
// is left; then it shows the stored end again.
import { useId, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { setDueEndTime } from '../dueEditing';

export interface EndTimeRowProps {
  value: Due;
  onChange(value: Due): void;
}

interface HeldEnd {
  readonly text: string;
  readonly alert: string | null;
}

export function EndTimeRow({ value, onChange }: EndTimeRowProps) {
  const engine = useEngine();
  const fieldId = useId();
  const alertId = useId();
  const [held, setHeld] = useState<HeldEnd | null>(null);

  const onType = (input: HTMLInputElement) => {
    const text = input.value;
    // A half-typed time reads "" too, but flags bad input: it waits.
    if (text === '' && input.validity.badInput) {
      setHeld({ text, alert: held?.alert ?? null });
      return;
    }
    try {
      onChange(setDueEndTime(engine, value, text === '' ? null : text));
      setHeld(null);
    } catch (refusal) {
      setHeld({ text, alert: refusal instanceof Error ? refusal.message : String(refusal) });
    }
  };

  return (
    <div className="date-picker__row">
      <label htmlFor={fieldId} className="date-picker__field-label">
        End time
      </label>
      <input
        id={fieldId}
        type="time"
        className="date-picker__time"
        value={held?.text ?? value.endTime ?? ''}
        aria-invalid={held?.alert ? true : undefined}
        aria-describedby={held?.alert ? alertId : undefined}
        onChange={(event) => onType(event.target)}
        onBlur={() => setHeld(null)}
      />
      {held?.alert && (
        <p id={alertId} role="alert" className="date-picker__alert">
          {held.alert}
        </p>
      )}
    </div>
  );
}

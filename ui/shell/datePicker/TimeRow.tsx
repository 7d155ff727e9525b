// The start time: with a time, a "Time" field (each complete time entered is
// applied; an emptied or half-typed field waits and shows the stored time
// again when left) and "Remove time"; without one, "Add time", which sets
// 09:00 (on today when there is no due yet) and moves focus to the field.
import { useEffect, useId, useRef, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { setDueTime } from '../dueEditing';

const kOfferedTime = '09:00';

export interface TimeRowProps {
  value: Due | null;
  today: string;
  onChange(value: Due | null): void;
}

export function TimeRow({ value, today, onChange }: TimeRowProps) {
  const engine = useEngine();
  const fieldId = useId();
  const field = useRef<HTMLInputElement>(null);
  const addButton = useRef<HTMLButtonElement>(null);
  const focusAfterSwitch = useRef(false);
  const [draft, setDraft] = useState<string | null>(null);
  const time = value?.time ?? null;
  const hasTime = time !== null;

  useEffect(() => {
    if (!focusAfterSwitch.current) return;
    focusAfterSwitch.current = false;
    (hasTime ? field.current : addButton.current)?.focus();
  }, [hasTime]);

  // "Add time" and "Remove time" swap places; focus goes to what replaces the one pressed.
  const switchTime = (next: string | null) => {
    focusAfterSwitch.current = true;
    onChange(setDueTime(engine, value, next, today));
  };

  if (!hasTime) {
    return (
      <div className="date-picker__row">
        <button ref={addButton} type="button" className="date-picker__link" onClick={() => switchTime(kOfferedTime)}>
          Add time
        </button>
      </div>
    );
  }

  // The field reads "" while it is empty or half typed: that waits.
  const onType = (text: string) => {
    if (text === '') {
      setDraft(text);
      return;
    }
    setDraft(null);
    onChange(setDueTime(engine, value, text, today));
  };

  return (
    <div className="date-picker__row">
      <label htmlFor={fieldId} className="date-picker__field-label">
        Time
      </label>
      <input
        ref={field}
        id={fieldId}
        type="time"
        className="date-picker__time"
        value={draft ?? time}
        onChange={(event) => onType(event.target.value)}
        onBlur={() => setDraft(null)}
      />
      <button type="button" className="date-picker__link" onClick={() => switchTime(null)}>
        Remove time
      </button>
    </div>
  );
}

// The task editor's "Time" and "End time" fields over the current due
// value. An emptied field removes its time, a complete time is applied
// (the end moves with the start, as setDueTime keeps the duration); a
// partly typed time is left alone. An end at or before the start is held
// as pending, with the engine's message, until it is changed to a valid
// end or the field loses focus; the editor does not save while it is held.
import { useId, type ChangeEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';
import { setDueEndTime, setDueTime } from '../../shell/dueEditing';

export interface PendingEnd {
  readonly value: string;
  readonly message: string;
}

export interface TimeFieldsProps {
  due: Due | null;
  disabled: boolean; // the Due text has an error
  pendingEnd: PendingEnd | null;
  onPendingEnd(pending: PendingEnd | null): void;
  onChange(due: Due | null): void;
}

// The field's time, null when emptied, undefined while only partly typed.
function typedTime(event: ChangeEvent<HTMLInputElement>): string | null | undefined {
  const { value, validity } = event.target;
  if (value !== '') return value;
  return validity.badInput ? undefined : null;
}

export function TimeFields({ due, disabled, pendingEnd, onPendingEnd, onChange }: TimeFieldsProps) {
  const engine = useEngine();
  const { today } = useTodoStore();
  const timeId = useId();
  const endId = useId();
  const errorId = useId();

  const onTime = (event: ChangeEvent<HTMLInputElement>) => {
    const time = typedTime(event);
    if (time !== undefined) onChange(setDueTime(engine, due, time, today));
  };
  const onEnd = (event: ChangeEvent<HTMLInputElement>) => {
    const end = typedTime(event);
    if (end === undefined || due === null) return;
    try {
      onChange(setDueEndTime(engine, due, end));
      onPendingEnd(null);
    } catch (refusal) {
      onPendingEnd({ value: end ?? '', message: refusal instanceof Error ? refusal.message : String(refusal) });
    }
  };

  return (
    <div className="task-editor__times">
      <div className="task-editor__field">
        <label htmlFor={timeId}>Time</label>
        <input id={timeId} type="time" value={due?.time ?? ''} disabled={disabled} onChange={onTime} />
      </div>
      <div className="task-editor__field">
        <label htmlFor={endId}>End time</label>
        <input
          id={endId}
          type="time"
          value={pendingEnd?.value ?? due?.endTime ?? ''}
          disabled={disabled || !due?.time}
          aria-invalid={pendingEnd !== null}
          aria-describedby={pendingEnd !== null ? errorId : undefined}
          onChange={onEnd}
          onBlur={() => onPendingEnd(null)}
        />
      </div>
      {pendingEnd !== null && (
        <p id={errorId} className="task-editor__error" role="alert">
          {pendingEnd.message}
        </p>
      )}
    </div>
  );
}

// The task editor's Due field and the due value it stands for. The field
// opens on the task's due as text. Its current value: what the picker or
// the time fields last produced, while the text still reads what they wrote
// (so a rule the text cannot express exactly survives); else, while the
// text is still the opening text, the task's current due (which sync may
// have changed meanwhile); else the text as the Due field reads it, which
// may be an error to show under the field.
import { useState } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';
import { nowOfToday } from '../composer/nowOfToday';
import { formatDueText, parseDueField, type DueFieldResult } from '../dueLanguage';

interface SetValue {
  readonly due: Due | null;
  readonly text: string;
}

export interface DueField {
  readonly text: string;
  readonly value: DueFieldResult;
  setText(text: string): void;
  // A value made by the picker or the time fields; the text follows it.
  setDue(due: Due | null): void;
}

export function useDueField(taskDue: Due | null): DueField {
  const engine = useEngine();
  const { today } = useTodoStore();
  const [opening] = useState(() => formatDueText(engine, taskDue));
  const [text, setText] = useState(opening);
  const [lastSet, setLastSet] = useState<SetValue | null>(null);

  let value: DueFieldResult;
  if (lastSet !== null && lastSet.text === text) value = { due: lastSet.due };
  else if (text === opening) value = { due: taskDue };
  else value = parseDueField(engine, text, nowOfToday(today));

  const setDue = (due: Due | null) => {
    const written = formatDueText(engine, due);
    setLastSet({ due, text: written });
    setText(written);
  };
  return { text, value, setText, setDue };
}

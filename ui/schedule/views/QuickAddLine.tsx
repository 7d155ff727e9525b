// The line that adds a task in the Inbox and on a project's Tasks tab: the
// text is read by the due-date language (date, time, priority, #project),
// with this view's project when the text names none. A refused line stays
// as typed; the store's message shows in the toast.
import { useState, type FormEvent } from 'react';

import { useTodoStore } from '../../core/todoProvider';

export function QuickAddLine({ projectId }: { projectId: string | null }) {
  const { ready, quickAdd } = useTodoStore();
  const [text, setText] = useState('');
  const blank = text.trim() === '';

  const add = async (event: FormEvent) => {
    event.preventDefault();
    if (blank) return;
    if (await quickAdd(text, projectId, null, null)) setText('');
  };

  return (
    <form className="quick-add" onSubmit={add}>
      <input
        className="quick-add__line"
        aria-label="Add a task"
        placeholder="Add a task"
        spellCheck={false}
        autoComplete="off"
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <button type="submit" className="quick-add__submit" disabled={!ready || blank}>
        Add task
      </button>
    </form>
  );
}

// The Inbox: a line to add a task and the open tasks without a project, each
// with its due label and a check button that completes it. Which tasks show,
// in which order, and how a typed line reads are the engine's rules; the
// panel holds only the line being typed.
//
// Completing a row moves focus to its neighbour (or back to the line when it
// was the last), so the keyboard stays in the list while the row goes away.
import { memo, useCallback, useId, useMemo, useRef, useState, type FormEvent, type MouseEvent } from 'react';

import type { Engine } from '../core/engine';
import type { Task } from '../core/entities';
import { useTodoStore } from '../core/todoProvider';
import { formatDueLabel } from '../schedule/dueLanguage';
import { inboxTasks } from '../schedule/taskViews';
import '../styles/inboxPanel.css';

export function InboxPanel({ engine }: { engine: Engine }) {
  const { ready, state, today, quickAdd, complete } = useTodoStore();
  const [text, setText] = useState('');
  const lineRef = useRef<HTMLInputElement>(null);
  const titleId = useId();

  // The engine's session already holds every task of the published snapshot
  // (and may hold an operation still being written): list only what the
  // snapshot has.
  const tasks = useMemo(
    () => (ready ? inboxTasks(engine).flatMap((id) => state.tasks.get(id) ?? []) : []),
    [engine, ready, state],
  );

  const add = async (event: FormEvent) => {
    event.preventDefault();
    if (text.trim() === '') return;
    if (await quickAdd(text, null, null, null)) setText('');
  };

  const completeRow = useCallback(
    (taskId: string, row: HTMLElement) => {
      const neighbour = row.nextElementSibling ?? row.previousElementSibling;
      (neighbour?.querySelector('button') ?? lineRef.current)?.focus();
      return complete(taskId);
    },
    [complete],
  );

  return (
    <section className="inbox-panel" aria-labelledby={titleId}>
      <h2 id={titleId} className="inbox-panel__title">
        Inbox
      </h2>
      <form className="inbox-panel__add" onSubmit={add}>
        <input
          ref={lineRef}
          className="inbox-panel__line"
          aria-label="Add a task"
          placeholder="Add a task"
          spellCheck={false}
          autoComplete="off"
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <button type="submit" className="inbox-panel__submit" disabled={!ready || text.trim() === ''}>
          Add task
        </button>
      </form>
      {!ready ? (
        <p className="inbox-panel__note">Loading…</p>
      ) : tasks.length === 0 ? (
        <p className="inbox-panel__note">All clear here</p>
      ) : (
        <ul className="inbox-panel__list" aria-labelledby={titleId}>
          {tasks.map((task) => (
            <InboxTaskRow key={task.id} engine={engine} task={task} today={today} onComplete={completeRow} />
          ))}
        </ul>
      )}
    </section>
  );
}

interface InboxTaskRowProps {
  engine: Engine;
  task: Task;
  today: string;
  onComplete(taskId: string, row: HTMLElement): Promise<void>;
}

// Rendered again only when its task record or "today" changes.
const InboxTaskRow = memo(function InboxTaskRow({ engine, task, today, onComplete }: InboxTaskRowProps) {
  const [completing, setCompleting] = useState(false);
  const dueLabel = task.due ? formatDueLabel(engine, task.due, today) : '';
  const check = (event: MouseEvent<HTMLButtonElement>) => {
    const row = event.currentTarget.closest('li');
    if (!row) return;
    // One completion at a time; a failed one (its message is in the toast)
    // leaves the row to try again.
    setCompleting(true);
    void onComplete(task.id, row).finally(() => setCompleting(false));
  };
  return (
    <li className="inbox-task">
      <button
        type="button"
        className="inbox-task__check"
        aria-label={`Complete ${task.title}`}
        disabled={completing}
        onClick={check}
      />
      <span className="inbox-task__title">{task.title}</span>
      {dueLabel && <span className="inbox-task__due">{dueLabel}</span>}
    </li>
  );
});

// The "Add section" row after a project's last section: it opens an inline
// field; Enter with a name adds the section and closes the field, Escape
// closes it, and so does leaving it empty. A name the store refuses stays
// in the field (the message is in the toast). Keys typed in the field do
// not reach the window's shortcuts. Whether the field is open is the
// view's, which shows no empty state while a section is being added.
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';

import { useTodoStore } from '../../core/todoProvider';

export interface AddSectionRowProps {
  projectId: string;
  open: boolean;
  onOpenChange(open: boolean): void;
}

export function AddSectionRow({ projectId, open, onOpenChange }: AddSectionRowProps) {
  const { addSection } = useTodoStore();
  const [name, setName] = useState('');
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (!open) return;
    field.current?.focus();
    field.current?.select();
  }, [open]);

  const close = () => {
    onOpenChange(false);
    setName('');
  };
  const onKeyDown = async (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    if (event.key === 'Escape') close();
    if (event.key !== 'Enter' || name.trim() === '') return;
    event.preventDefault();
    if (await addSection(projectId, name)) close();
  };

  if (!open) {
    return (
      <button type="button" className="add-section" onClick={() => onOpenChange(true)}>
        <svg viewBox="0 0 16 16" aria-hidden="true" focusable="false">
          <path d="M8 3v10M3 8h10" stroke="currentColor" strokeWidth="1.5" strokeLinecap="round" />
        </svg>
        Add section
      </button>
    );
  }
  return (
    <input
      ref={field}
      className="inline-field"
      aria-label="New section name"
      placeholder="Section name"
      autoComplete="off"
      value={name}
      onChange={(event) => setName(event.target.value)}
      onKeyDown={onKeyDown}
      onBlur={() => name.trim() === '' && close()}
    />
  );
}

// Renaming a page in its row: a field labelled "Page title" holding the
// title, all of it selected. Enter or leaving the field ends with the
// trimmed text (empty counts as cancelled), Escape cancels; it ends once.
// Keys typed here stay out of the window's shortcuts.
import { useEffect, useRef, type KeyboardEvent } from 'react';

export const kTitleMaxLength = 200;

export interface PageTitleFieldProps {
  title: string;
  // null: cancelled.
  onEnd(title: string | null): void;
}

export function PageTitleField({ title, onEnd }: PageTitleFieldProps) {
  const field = useRef<HTMLInputElement>(null);
  const ended = useRef(false);

  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, []);

  const end = (text: string | null) => {
    if (ended.current) return;
    ended.current = true;
    const trimmed = text?.trim() ?? '';
    onEnd(trimmed === '' ? null : trimmed);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    if (event.key === 'Enter') {
      event.preventDefault();
      end(event.currentTarget.value);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      end(null);
    }
  };

  return (
    <input
      ref={field}
      className="page-row__title-field"
      aria-label="Page title"
      defaultValue={title}
      maxLength={kTitleMaxLength}
      data-no-shortcuts=""
      onKeyDown={onKeyDown}
      onBlur={(event) => end(event.currentTarget.value)}
    />
  );
}

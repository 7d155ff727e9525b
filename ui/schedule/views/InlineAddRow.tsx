// A row that opens an inline field for a name: a plus icon and its text
// until it is activated, then the field, focused with its text selected.
// Enter with a non-blank text submits; on success the field either closes
// or (for rows that add one task after another) empties and stays open; a
// refused text stays (the store's message is in the toast). Escape closes
// the field, and so does leaving it empty. Keys typed in it do not reach
// the window's shortcuts. Whether it is open is its owner's, which keeps
// one open at a time.
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';

import { PlusIcon } from '../composer/chipIcons';

export interface InlineAddRowProps {
  text: string; // what the closed row shows
  label: string; // the row's and the field's accessible name
  placeholder: string;
  open: boolean;
  onOpenChange(open: boolean): void;
  // Yields whether the text was taken.
  onSubmit(text: string): Promise<boolean>;
  stayOpen: boolean; // after a success, empty the field and keep it open
}

export function InlineAddRow({ text, label, placeholder, open, onOpenChange, onSubmit, stayOpen }: InlineAddRowProps) {
  const [value, setValue] = useState('');
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (!open) return;
    field.current?.focus();
    field.current?.select();
  }, [open]);

  const close = () => {
    onOpenChange(false);
    setValue('');
  };
  const onKeyDown = async (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    if (event.key === 'Escape') {
      event.preventDefault();
      close();
    }
    if (event.key !== 'Enter' || value.trim() === '') return;
    event.preventDefault();
    if (!(await onSubmit(value))) return;
    if (stayOpen) setValue('');
    else close();
  };

  if (!open) {
    return (
      // The add rows share the look of the "Add section" row.
      <button type="button" className="add-section" aria-label={label} onClick={() => onOpenChange(true)}>
        <PlusIcon />
        {text}
      </button>
    );
  }
  return (
    <div className="inline-add__form" data-no-shortcuts="">
      <input
        ref={field}
        className="inline-field"
        aria-label={label}
        placeholder={placeholder}
        spellCheck={false}
        autoComplete="off"
        value={value}
        onChange={(event) => setValue(event.target.value)}
        onKeyDown={onKeyDown}
        onBlur={() => value.trim() === '' && close()}
      />
    </div>
  );
}

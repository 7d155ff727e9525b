// The inline field that renames a section, in place of its heading: it
// opens with the name selected; Enter with a name renames the section and
// closes on success (a refusal stays in the field, its message in the
// toast); Escape or leaving the field closes it without change. Keys typed
// in it do not reach the window's shortcuts.
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';

import type { Section } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';

export function SectionNameField({ section, onDone }: { section: Section; onDone(): void }) {
  const { renameSection } = useTodoStore();
  const [name, setName] = useState(section.name);
  const field = useRef<HTMLInputElement>(null);
  const saving = useRef(false);

  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, []);

  const onKeyDown = async (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    if (event.key === 'Escape') {
      event.preventDefault();
      onDone();
    }
    if (event.key !== 'Enter' || name.trim() === '') return;
    event.preventDefault();
    saving.current = true;
    const renamed = await renameSection(section.id, name);
    saving.current = false;
    if (renamed) onDone();
    else field.current?.focus();
  };

  return (
    <div className="list-heading list-heading--section" data-no-shortcuts="">
      <input
        ref={field}
        className="inline-field"
        aria-label="Section name"
        placeholder="Section name"
        autoComplete="off"
        value={name}
        onChange={(event) => setName(event.target.value)}
        onKeyDown={onKeyDown}
        onBlur={() => !saving.current && onDone()}
      />
    </div>
  );
}

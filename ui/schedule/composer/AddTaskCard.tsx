// The Today add card: a small dialog "Add task" with the name field, the
// date chip (starting on today, with the marked range's times when it was
// opened from one), the priority chip and the project chip (starting on the
// Inbox). Because the chips' due and project are always given to quickAdd,
// a "#" tag only leaves the title, and typed due phrases count only after
// "Remove due date". It closes on success, on "Cancel", on Escape that
// nothing else handled, on a press outside it (chip menus and the date
// picker count as inside) and on a window resize. Its place is computed
// once, when it opens.
import { useEffect, useLayoutEffect, useRef, useState, type FormEvent } from 'react';
import { createPortal } from 'react-dom';

import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';
import { placeAddCard, type Rect } from '../../shell/dueEditing';
import { ComposerField } from './ComposerField';
import { quickAddOverrides } from './composerChoices';
import { DateChip } from './DateChip';
import { PriorityChip } from './PriorityChip';
import { ProjectChip } from './ProjectChip';
import { useComposedLine } from './useComposedLine';
import '../../styles/composer.css';

// A marked range's times, HH:MM (an end at 24:00 comes as 23:59).
export interface MarkedTimes {
  readonly time: string;
  readonly endTime: string;
}

export interface AddTaskCardProps {
  range?: MarkedTimes | undefined;
  // The preview block of the marked range, when the timeline shows one.
  anchor?: Rect | null | undefined;
  onClose(): void;
}

// Presses inside these belong to the card's own popups.
const kOwnPopups = '.chip-menu, [role="dialog"]';

export function AddTaskCard({ range, anchor = null, onClose }: AddTaskCardProps) {
  const engine = useEngine();
  const { today, quickAdd } = useTodoStore();
  const [text, setText] = useState('');
  const [due, setDue] = useState<Due | null>(() => ({
    date: today,
    time: range?.time ?? null,
    ...(range ? { endTime: range.endTime } : {}),
    recurrence: null,
  }));
  const [priority, setPriority] = useState<number | null>(null);
  const [projectChoice, setProjectChoice] = useState<string | null>(null);
  const [position, setPosition] = useState<{ top: number; left: number } | null>(null);
  const card = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);
  const line = useComposedLine(text, { due, priority, projectChoice }, null);
  const blank = text.trim() === '';

  useLayoutEffect(() => {
    const box = card.current?.getBoundingClientRect();
    const main = document.querySelector('main')?.getBoundingClientRect();
    const mainArea = main ?? { top: 0, left: 0, right: window.innerWidth, bottom: window.innerHeight };
    const size = {
      width: box?.width ?? 0,
      height: box?.height ?? 0,
      windowWidth: window.innerWidth,
      windowHeight: window.innerHeight,
    };
    setPosition(placeAddCard(engine, anchor, mainArea, size));
    // Placed once, where it opened.
  }, []);

  const placed = position !== null;
  useEffect(() => {
    if (placed) field.current?.focus();
  }, [placed]);

  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  useEffect(() => {
    const close = () => closeRef.current();
    const onPress = (event: PointerEvent) => {
      const target = event.target as Element;
      if (card.current?.contains(target) || target.closest?.(kOwnPopups)) return;
      close();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && !event.defaultPrevented) close();
    };
    document.addEventListener('pointerdown', onPress, true);
    window.addEventListener('keydown', onKey);
    window.addEventListener('resize', close);
    return () => {
      document.removeEventListener('pointerdown', onPress, true);
      window.removeEventListener('keydown', onKey);
      window.removeEventListener('resize', close);
    };
  }, []);

  const onSubmit = async (event: FormEvent) => {
    event.preventDefault();
    if (blank) return;
    const overrides = quickAddOverrides({ due, priority, projectChoice });
    if (await quickAdd(text, null, due, null, overrides)) onClose();
  };

  const style = position ?? { top: -10000, left: -10000, visibility: 'hidden' as const };
  return createPortal(
    <div ref={card} role="dialog" aria-label="Add task" className="add-card" style={style} data-no-shortcuts="">
      <form className="composer composer--card" onSubmit={onSubmit}>
        <ComposerField text={text} spans={line.spans} field={field} onChange={setText} />
        <div className="composer__chips">
          <DateChip due={due} onChange={setDue} nameField={field} />
          <PriorityChip priority={priority} onChange={setPriority} />
          <ProjectChip choice={projectChoice} viewProjectId={null} onChange={setProjectChoice} />
          <span className="composer__actions">
            <button type="button" className="chip chip--quiet" title="Cancel (Esc)" onClick={onClose}>
              Cancel
            </button>
            <button type="submit" className="composer__submit" title="Add task (Enter)" disabled={blank}>
              Add task
            </button>
          </span>
        </div>
      </form>
    </div>,
    document.querySelector('main') ?? document.body,
  );
}

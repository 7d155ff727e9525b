// The "Add task" rows of the task lists: under a project's section (the
// task goes into that project and section, unless a "#" tag sends it
// elsewhere) and under an Upcoming day (the task falls due on that day,
// keeping the time and repeat rule typed, whatever date was typed). After
// each task the field stays open for the next.
import { useEngine } from '../../core/engineContext';
import type { Section } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';
import { nowOfToday } from '../composer/nowOfToday';
import { dueForDay } from '../taskEditing';
import { InlineAddRow } from './InlineAddRow';
import { fullDate } from './localeDates';

interface OpenState {
  open: boolean;
  onOpenChange(open: boolean): void;
}

export function SectionAddTaskRow({ section, ...openState }: { section: Section } & OpenState) {
  const { quickAdd } = useTodoStore();
  return (
    <InlineAddRow
      text="Add task"
      label={`Add task to ${section.name}`}
      placeholder={'Task name, e.g. "buy milk tomorrow"'}
      onSubmit={(text) => quickAdd(text, section.projectId, null, section.id)}
      stayOpen
      {...openState}
    />
  );
}

export function DayAddTaskRow({ date, ...openState }: { date: string } & OpenState) {
  const engine = useEngine();
  const { today, quickAdd } = useTodoStore();
  return (
    <InlineAddRow
      text="Add task"
      label={`Add task on ${fullDate(date)}`}
      placeholder="Task name"
      onSubmit={(text) => quickAdd(text, null, dueForDay(engine, text, date, nowOfToday(today)), null)}
      stayOpen
      {...openState}
    />
  );
}

// A row's due chip: a small calendar and the due date in the locale's short
// form, with its time and repeat mark, coloured by how soon it falls due
// (overdue and today stand out; tomorrow, this week and later look alike).
import { useEngine } from '../../core/engineContext';
import type { Task } from '../../core/entities';
import { dueUrgency, listDueText } from '../taskViews';
import { CalendarIcon } from '../../shell/datePicker/CalendarIcon';
import { shortMonthDay } from './localeDates';

export function DueChip({ task, today, muted = false }: { task: Task; today: string; muted?: boolean }) {
  const engine = useEngine();
  const text = listDueText(engine, task);
  if (!text) return null;
  const urgency = dueUrgency(engine, text.date, today);
  return (
    <span className={`due-chip due-chip--${urgency}${muted ? ' due-chip--muted' : ''}`}>
      <CalendarIcon className="due-chip__icon" />
      {shortMonthDay(text.date)}
      {text.suffix}
    </span>
  );
}

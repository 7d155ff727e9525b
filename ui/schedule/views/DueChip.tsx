// A row's due chip: a small calendar and the due date in the locale's short
// form, with its time and repeat mark, coloured by how soon it falls due
// (overdue and today stand out; tomorrow, this week and later look alike).
import { useEngine } from '../../core/engineContext';
import type { Task } from '../../core/entities';
import { dueUrgency, listDueText } from '../taskViews';
import { shortMonthDay } from './localeDates';

export function DueChip({ task, today, muted = false }: { task: Task; today: string; muted?: boolean }) {
  const engine = useEngine();
  const text = listDueText(engine, task);
  if (!text) return null;
  const urgency = dueUrgency(engine, text.date, today);
  return (
    <span className={`due-chip due-chip--${urgency}${muted ? ' due-chip--muted' : ''}`}>
      <CalendarIcon />
      {shortMonthDay(text.date)}
      {text.suffix}
    </span>
  );
}

function CalendarIcon() {
  return (
    <svg className="due-chip__icon" viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <rect x="2" y="3" width="12" height="11" rx="2" fill="none" stroke="currentColor" strokeWidth="1.5" />
      <path d="M2 6.5h12M5.5 1.5v3M10.5 1.5v3" stroke="currentColor" strokeWidth="1.5" />
    </svg>
  );
}

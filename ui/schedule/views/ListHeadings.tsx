// The headings that stand between rows in the task lists: a Today group, an
// Upcoming day, the Completed group's toggle, and its "Show more" button
// (a project section's heading is SectionHeading).
import { useEngine } from '../../core/engineContext';
import { dueUrgency } from '../taskViews';
import { fullDate, longWeekday, shortMonthDay } from './localeDates';

export function GroupHeading({ label, count }: { label: string; count: number }) {
  return (
    <h3 className="list-heading">
      <span className="list-heading__name">{label}</span>
      <span className="list-heading__count">{count}</span>
    </h3>
  );
}

export function GroupEmpty() {
  return <p className="list-note">Nothing here</p>;
}

// "12 Mar · Today · Wednesday"; an empty day's heading is drawn muted.
export function DayHeading({ date, today, empty }: { date: string; today: string; empty: boolean }) {
  const engine = useEngine();
  const urgency = dueUrgency(engine, date, today);
  const relative = urgency === 'today' ? ' · Today' : urgency === 'tomorrow' ? ' · Tomorrow' : '';
  return (
    <h3
      className={`list-heading list-heading--day${empty ? ' list-heading--empty' : ''}`}
      data-date={date}
      aria-label={fullDate(date)}
    >
      {shortMonthDay(date)}
      {relative} · {longWeekday(date)}
    </h3>
  );
}

export interface CompletedHeadingProps {
  count: number;
  collapsed: boolean;
  onToggle(): void;
}

export function CompletedHeading({ count, collapsed, onToggle }: CompletedHeadingProps) {
  return (
    <button type="button" className="completed-toggle" aria-expanded={!collapsed} onClick={onToggle}>
      <Chevron open={!collapsed} />
      Completed · {count}
    </button>
  );
}

export function ShowMore({ onShowMore }: { onShowMore(): void }) {
  return (
    <button type="button" className="show-more" onClick={onShowMore}>
      Show more
    </button>
  );
}

export function Chevron({ open }: { open: boolean }) {
  return (
    <svg className={`chevron${open ? ' chevron--open' : ''}`} viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path d="M6 4l4 4-4 4" fill="none" stroke="currentColor" strokeWidth="1.5" strokeLinecap="round" />
    </svg>
  );
}

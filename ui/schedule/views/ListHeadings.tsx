// The headings that stand between rows in the task lists: a Today group, an
// Upcoming day, a project section with its fold toggle, the Completed
// group's toggle, and its "Show more" button.
import { useEngine } from '../../core/engineContext';
import type { Section } from '../../core/entities';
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

export interface SectionHeadingProps {
  section: Section;
  count: number;
  collapsed: boolean;
  onToggle(sectionId: string): void;
}

export function SectionHeading({ section, count, collapsed, onToggle }: SectionHeadingProps) {
  return (
    <div className="list-heading list-heading--section">
      <button
        type="button"
        className="fold-toggle"
        aria-expanded={!collapsed}
        aria-label={`${collapsed ? 'Expand' : 'Collapse'} ${section.name}`}
        onClick={() => onToggle(section.id)}
      >
        <Chevron open={!collapsed} />
      </button>
      <h3 className="list-heading__name">{section.name}</h3>
      <span className="list-heading__count">{count}</span>
    </div>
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

function Chevron({ open }: { open: boolean }) {
  return (
    <svg className={`chevron${open ? ' chevron--open' : ''}`} viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path d="M6 4l4 4-4 4" fill="none" stroke="currentColor" strokeWidth="1.5" strokeLinecap="round" />
    </svg>
  );
}

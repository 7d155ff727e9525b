// The bar above the Upcoming days: the month menu, the week buttons
// ("Previous week", "Today", "Next week") and the strip of the anchor's
// week, Monday to Sunday. Which days are past, today or the anchor, and
// where each button moves the anchor, are the engine's answers; the bar
// only names the days in the platform's locale.
import type { MonthChoice, WeekBar as WeekBarModel } from '../taskViews';
import { dayOfMonth, monthYear, shortWeekday } from './localeDates';
import { MonthMenu } from './MonthMenu';
import '../../styles/weekBar.css';

export interface WeekBarProps {
  bar: WeekBarModel;
  today: string;
  months: readonly MonthChoice[];
  // Moves the anchor to the date; a date before today gives today.
  onAnchor(date: string): void;
}

export function WeekBar({ bar, today, months, onAnchor }: WeekBarProps) {
  return (
    <div className="week-bar">
      <div className="week-bar__row">
        <MonthMenu anchor={bar.anchor} choices={months} onChoose={onAnchor} />
        <div role="group" aria-label="Week" className="week-bar__week">
          <button
            type="button"
            className="week-bar__step"
            aria-label="Previous week"
            title="Previous week"
            disabled={!bar.previousEnabled}
            onClick={() => onAnchor(bar.previous)}
          >
            <Arrow direction="back" />
          </button>
          <button type="button" className="week-bar__today" onClick={() => onAnchor(today)}>
            Today
          </button>
          <button
            type="button"
            className="week-bar__step"
            aria-label="Next week"
            title="Next week"
            onClick={() => onAnchor(bar.next)}
          >
            <Arrow direction="forward" />
          </button>
        </div>
      </div>
      <div role="group" aria-label="Week days" className="week-strip">
        {bar.days.map((day) => (
          <button
            key={day.date}
            type="button"
            className={['week-strip__day', day.past && 'week-strip__day--past', day.today && 'week-strip__day--today']
              .filter(Boolean)
              .join(' ')}
            aria-label={`${shortWeekday(day.date)} ${dayOfMonth(day.date)}, ${monthYear(day.date)}`}
            aria-pressed={day.anchor}
            aria-current={day.today ? 'date' : undefined}
            onClick={() => onAnchor(day.date)}
          >
            <span className="week-strip__weekday">{shortWeekday(day.date)}</span>{' '}
            <span className="week-strip__number">{dayOfMonth(day.date)}</span>
          </button>
        ))}
      </div>
    </div>
  );
}

function Arrow({ direction }: { direction: 'back' | 'forward' }) {
  return (
    <svg viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path
        d={direction === 'back' ? 'M10 3L5 8l5 5' : 'M6 3l5 5-5 5'}
        fill="none"
        stroke="currentColor"
        strokeWidth="1.5"
        strokeLinecap="round"
      />
    </svg>
  );
}

// The month on show ("March 2025", read out politely when it changes) between
// the buttons that turn to the previous and the next month.
export interface MonthHeaderProps {
  title: string;
  onPrevious(): void;
  onNext(): void;
}

export function MonthHeader({ title, onPrevious, onNext }: MonthHeaderProps) {
  return (
    <div className="date-picker__month">
      <TurnButton name="Previous month" glyph="‹" onClick={onPrevious} />
      <span className="date-picker__month-title" aria-live="polite">
        {title}
      </span>
      <TurnButton name="Next month" glyph="›" onClick={onNext} />
    </div>
  );
}

function TurnButton({ name, glyph, onClick }: { name: string; glyph: string; onClick(): void }) {
  return (
    <button type="button" className="date-picker__turn" aria-label={name} title={name} onClick={onClick}>
      <span aria-hidden="true">{glyph}</span>
    </button>
  );
}

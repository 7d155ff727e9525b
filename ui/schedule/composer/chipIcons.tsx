// The small icons of the composers' chips and add rows (the calendar is
// the date picker's own).
// Drawn in the priority's colour (priority 4's when none is chosen).
export function FlagIcon({ priority }: { priority: number }) {
  return (
    <svg className={`chip-icon flag-icon flag-icon--p${priority}`} viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path d="M4 14V2.5M4 3h8l-2 3 2 3H4" fill="none" stroke="currentColor" strokeWidth="1.5" strokeLinejoin="round" />
    </svg>
  );
}

export function PlusIcon() {
  return (
    <svg className="chip-icon" viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path d="M8 3v10M3 8h10" stroke="currentColor" strokeWidth="1.5" strokeLinecap="round" />
    </svg>
  );
}

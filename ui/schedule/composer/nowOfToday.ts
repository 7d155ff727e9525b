// The moment the due-date language reads "today" from when a composer or
// the task editor parses a line: noon of the provider's local date, so that
// "tomorrow" means the day after the date the store counts as today (which
// the window refreshes at midnight and on focus).
export function nowOfToday(today: string): number {
  const [year, month, day] = today.split('-').map(Number);
  return new Date(year ?? 1970, (month ?? 1) - 1, day ?? 1, 12).getTime();
}

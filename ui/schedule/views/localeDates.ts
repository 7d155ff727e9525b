// Month and weekday names of the task views, in the platform's default
// locale: the due chips, the Upcoming headings, the month menu and the week
// strip. The engine answers plain YYYY-MM-DD dates; only their display is
// made here. A date is read as midnight UTC and formatted in UTC, so no time
// zone moves it to a neighbouring day.

function utcDate(date: string): Date {
  const [year, month, day] = date.split('-').map(Number);
  const instant = new Date(0);
  // setUTCFullYear, unlike Date.UTC, keeps years below 100 as they are.
  instant.setUTCFullYear(year ?? 1970, (month ?? 1) - 1, day ?? 1);
  return instant;
}

const formatter = (options: Intl.DateTimeFormatOptions) => {
  const format = new Intl.DateTimeFormat(undefined, { ...options, timeZone: 'UTC' });
  return (date: string) => format.format(utcDate(date));
};

// "14 Mar" or "Mar 14", as the locale orders them.
export const shortMonthDay = formatter({ month: 'short', day: 'numeric' });

// "March 2025".
export const monthYear = formatter({ month: 'long', year: 'numeric' });

export const longWeekday = formatter({ weekday: 'long' });

export const shortWeekday = formatter({ weekday: 'short' });

export const dayOfMonth = formatter({ day: 'numeric' });

// The whole date for assistive technology: "Wednesday, March 12, 2025".
export const fullDate = formatter({ weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });

// The month on show, kept as the text of its 1st day (YYYY-MM-01): the grid
// asks for its year and month, and the 1st is the day the grid falls back
// to for the tab order.
export const firstOfMonth = (date: string) => `${date.slice(0, 7)}-01`;

export const yearAndMonth = (first: string) => ({ year: Number(first.slice(0, 4)), month: Number(first.slice(5, 7)) });

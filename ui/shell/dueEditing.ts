// The date picker's engine calls, typed: the time edits of a due value, the
// month grid and month arithmetic, what a key does on the grid, where the
// popup goes, and the English names the picker shows. Every rule is the
// engine's; each function only names its call.
//
// Dates are YYYY-MM-DD, times HH:MM. setDueTime and setDueEndTime throw an
// Error carrying the user's message when they refuse a value.

import type { Engine } from '../core/engine';
import type { Due } from '../core/entities';

export interface CalendarCell {
  readonly date: string;
  readonly inMonth: boolean; // the date lies in the month on show
}

// KeyboardEvent's fields.
export interface KeyPress {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly altKey: boolean;
  readonly metaKey: boolean;
}

export type PickerKeyResult =
  | { readonly action: 'none' | 'close' }
  | { readonly action: 'move' | 'select'; readonly date: string };

export interface Rect {
  readonly top: number;
  readonly left: number;
  readonly right: number;
  readonly bottom: number;
}

// `maxHeight` is set when the popup must scroll.
export interface PopoverPosition {
  readonly top: number;
  readonly left: number;
  readonly maxHeight?: number;
}

export interface PopoverSize {
  readonly width: number;
  readonly height: number;
  readonly windowWidth: number;
  readonly windowHeight: number;
}

export interface WeekdayHeader {
  readonly abbreviation: string; // "Mo"
  readonly name: string; // "Monday"
}

export const setDueTime = (engine: Engine, due: Due | null, time: string | null, today: string) =>
  engine.call<Due | null>('setDueTime', { due, time, today });

export const setDueEndTime = (engine: Engine, due: Due, endTime: string | null) =>
  engine.call<Due>('setDueEndTime', { due, endTime });

// Six weeks of seven days, Monday first; `month` is 1 to 12.
export const calendarGrid = (engine: Engine, year: number, month: number) =>
  engine.call<CalendarCell[][]>('calendarGrid', { year, month });

export const addMonthsClamped = (engine: Engine, date: string, n: number) =>
  engine.call<string>('addMonthsClamped', { date, n });

export const pickerKeyAction = (engine: Engine, focusedDay: string, key: KeyPress) =>
  engine.call<PickerKeyResult>('pickerKeyAction', { focusedDay, key });

export const placePopover = (engine: Engine, trigger: Rect, size: PopoverSize) =>
  engine.call<PopoverPosition>('placePopover', { trigger, ...size });

// The other floating parts beside the picker: a composer chip's menu, and
// the Today add card (beside a marked range's preview block, or on the main
// area when there is none).
export const placeChipMenu = (engine: Engine, chip: Rect, size: PopoverSize) =>
  engine.call<PopoverPosition>('placeChipMenu', { chip, ...size });

export const placeAddCard = (engine: Engine, preview: Rect | null, mainArea: Rect, size: PopoverSize) =>
  engine.call<PopoverPosition>('placeAddCard', { preview, mainArea, ...size });

// "March 2025"
export const pickerMonthTitle = (engine: Engine, year: number, month: number) =>
  engine.call<string>('pickerMonthTitle', { year, month });

// "Wednesday 12 March 2025": a day button's accessible name.
export const pickerDayLabel = (engine: Engine, date: string) => engine.call<string>('pickerDayLabel', { date });

export const pickerWeekdayHeaders = (engine: Engine) => engine.call<WeekdayHeader[]>('pickerWeekdayHeaders');

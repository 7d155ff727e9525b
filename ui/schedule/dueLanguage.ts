// The due-date language's engine calls, typed: reading the composer's line
// and the Due field, writing a due value back as editable text and as a
// short label, the date picker's quick dates and repeat presets, and day
// numbers. Every rule is the engine's; each function only names its call.
//
// `now` is milliseconds since the epoch (Date.now()); only its local date
// counts. `today` and dates are local YYYY-MM-DD texts.

import type { Engine } from '../core/engine';
import type { Due, Project, Recurrence } from '../core/entities';

export type PhraseKind = 'project' | 'priority' | 'recurrence' | 'date' | 'time';

// Where a taken phrase stood in the typed text, in UTF-16 code units
// (string indices): text.slice(start, end).
export interface PhraseSpan {
  readonly kind: PhraseKind;
  readonly start: number;
  readonly end: number;
}

export interface ParsedTaskInput {
  readonly title: string; // may be empty
  readonly due: Due | null;
  readonly priority: number; // 1-4, 4 when none was typed
  readonly projectId: string | null;
  readonly spans: readonly PhraseSpan[]; // by start
}

export interface DueParse {
  readonly due: Due | null;
  readonly rest: string; // the text without its due phrases
}

export interface RecurrenceParse {
  readonly recurrence: Recurrence;
  readonly rest: string;
}

// The Due field's reading: a due value (null clears it) or the message to
// show under the field.
export type DueFieldResult = { readonly due: Due | null } | { readonly error: string };

export type QuickDateId = 'today' | 'tomorrow' | 'next-week';

export interface QuickDate {
  readonly id: QuickDateId;
  readonly date: string;
}

export type RepeatPresetId = 'none' | 'day' | 'weekday' | 'week' | 'month';

export interface RepeatPreset {
  readonly id: RepeatPresetId;
  readonly label: string;
  readonly rule: Recurrence | null;
}

// The projects a tag may name; other members of a project record are ignored.
export type TaggableProject = Pick<Project, 'id' | 'name'>;

export const parseTaskInput = (engine: Engine, text: string, now: number, projects: readonly TaggableProject[]) =>
  engine.call<ParsedTaskInput>('parseTaskInput', { text, now, projects });

export const parseDue = (engine: Engine, text: string, now: number) => engine.call<DueParse>('parseDue', { text, now });

// null when the text holds no repeat phrase.
export const parseRecurrencePhrase = (engine: Engine, text: string) =>
  engine.call<RecurrenceParse | null>('parseRecurrencePhrase', { text });

export const parseDueField = (engine: Engine, text: string, now: number) =>
  engine.call<DueFieldResult>('parseDueField', { text, now });

// "" for no due.
export const formatDueText = (engine: Engine, due: Due | null) => engine.call<string>('formatDueText', { due });

export const formatRecurrencePhrase = (engine: Engine, rule: Recurrence) =>
  engine.call<string>('formatRecurrencePhrase', { rule });

export const ordinal = (engine: Engine, n: number) => engine.call<string>('ordinal', { n });

export const formatDueLabel = (engine: Engine, due: Due | null, today: string) =>
  engine.call<string>('formatDueLabel', { due, today });

export const quickDates = (engine: Engine, today: string) => engine.call<QuickDate[]>('quickDates', { today });

export const repeatPresets = (engine: Engine) => engine.call<RepeatPreset[]>('repeatPresets');

// A preset's id, or 'custom' for a rule no preset makes.
export const presetOf = (engine: Engine, rule: Recurrence | null) =>
  engine.call<RepeatPresetId | 'custom'>('presetOf', { rule });

// Days from 1970-01-01.
export const dayNumber = (engine: Engine, date: string) => engine.call<number>('dayNumber', { date });

export const fromDayNumber = (engine: Engine, days: number) => engine.call<string>('fromDayNumber', { days });

// Repeat rules' engine calls, typed: whether a rule may be advanced, the due
// after completing a repeating task, and the picker's repeat and date edits.
// Every rule is the engine's; each function only names its call.
//
// Dates are YYYY-MM-DD.

import type { Engine } from '../core/engine';
import type { Due, Recurrence } from '../core/entities';

// A rule as stored: rules from other devices may lack fields or carry others.
export const isValidRecurrence = (engine: Engine, rule: unknown) =>
  engine.call<boolean>('isValidRecurrence', { rule });

// The due after completing on `completionDate`; a due without a rule comes back
// unchanged, null when the next date would pass 9999-12-31. Throws for a rule
// that isValidRecurrence refuses.
export const nextDue = (engine: Engine, due: Due, completionDate: string) =>
  engine.call<Due | null>('nextDue', { due, completionDate });

export const setDueRecurrence = (engine: Engine, due: Due | null, rule: Recurrence | null, today: string) =>
  engine.call<Due | null>('setDueRecurrence', { due, rule, today });

export const setDueDate = (engine: Engine, due: Due | null, date: string) =>
  engine.call<Due>('setDueDate', { due, date });

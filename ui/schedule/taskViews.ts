// The task views' engine calls, typed: which tasks each list shows, in which
// order and groups, the Upcoming days and week bar, the sidebar counts and
// the row texts. Every rule is the engine's; each function only names its
// call. Selectors read the session's current state and answer task ids (the
// view holds the records from its snapshot). Their answers are kept while
// the state stays (Engine.read), so the header, the sidebar and the view
// asking the same thing cost one computation; treat them as read-only.
//
// Dates are YYYY-MM-DD. Month and weekday names come from the platform's
// locale and are the view's to format: the chip's date (listDueText), the
// Upcoming headings (upcomingDays), the month choices' labels
// (upcomingMonths answers key and date) and the week strip.

import type { Engine } from '../core/engine';
import type { Task } from '../core/entities';

export type TodayGroupName = 'overdue' | 'allDay' | 'timeBlocked';
export type TodayGroups = { readonly [Group in TodayGroupName]: readonly string[] };

export interface SectionTasks {
  readonly section: string;
  readonly tasks: readonly string[];
}

export interface ProjectTaskGroups {
  readonly unsectioned: readonly string[];
  readonly sections: readonly SectionTasks[];
}

export interface DayTasks {
  readonly date: string;
  readonly tasks: readonly string[];
}

// `date` is today for the first choice and the 1st of the month for the others.
export interface MonthChoice {
  readonly key: string; // YYYY-MM
  readonly date: string;
}

export interface WeekStripDay {
  readonly date: string;
  readonly past: boolean;
  readonly today: boolean;
  readonly anchor: boolean;
}

export interface WeekBar {
  readonly anchor: string;
  readonly previousEnabled: boolean;
  readonly previous: string; // the anchor "Previous week" moves to
  readonly next: string; // the anchor "Next week" moves to
  readonly days: readonly WeekStripDay[]; // Monday to Sunday of the anchor's week
}

export interface SidebarCounts {
  readonly inbox: number;
  readonly today: number;
  readonly upcoming: number;
  readonly projects: Readonly<Record<string, number>>; // projects without open tasks are absent
}

// The chip shows `date` as the locale's short month and day, then `suffix`.
export interface ListDueText {
  readonly date: string;
  readonly suffix: string; // "", " 09:00", " 09:00-10:30", " ↻", …
}

export type DueUrgency = 'overdue' | 'today' | 'tomorrow' | 'week' | 'later';

export type VisibleTasksView =
  | { readonly view: 'inbox' }
  | { readonly view: 'upcoming'; readonly today: string; readonly anchor: string }
  | { readonly view: 'project'; readonly projectId: string; readonly collapsedSections: readonly string[] }
  | { readonly view: 'today'; readonly today: string; readonly planOpen: false }
  | {
      readonly view: 'today';
      readonly today: string;
      readonly planOpen: true;
      readonly filter: string | null;
      readonly collapsedGroups: readonly TodayGroupName[];
    };

export interface TaskViewConstants {
  readonly completedPageSize: number;
  readonly upcomingMinDays: number;
}

export const activeTasks = (engine: Engine) => engine.read<readonly string[]>('activeTasks');

export const inboxTasks = (engine: Engine) => engine.read<readonly string[]>('inboxTasks');

export const todayTasks = (engine: Engine, today: string) => engine.read<readonly string[]>('todayTasks', { today });

export const upcomingTasks = (engine: Engine, today: string) => engine.read<readonly string[]>('upcomingTasks', { today });

export const projectTasks = (engine: Engine, projectId: string) =>
  engine.read<readonly string[]>('projectTasks', { projectId });

// null: the Inbox's completed tasks.
export const completedTasks = (engine: Engine, projectId: string | null) =>
  engine.read<readonly string[]>('completedTasks', { projectId });

// `filter`: a project whose tasks (and those of the projects below it) alone are shown, or null.
export const todayGroups = (engine: Engine, today: string, filter: string | null) =>
  engine.read<TodayGroups>('todayGroups', { today, filter });

// The Today groups with the rows the keyboard walks while they are shown,
// from one computation.
export const todayList = (
  engine: Engine,
  today: string,
  filter: string | null,
  collapsedGroups: readonly TodayGroupName[],
) => engine.read<TodayGroups & { readonly visible: readonly string[] }>('todayList', { today, filter, collapsedGroups });

export const projectSections = (engine: Engine, projectId: string) =>
  engine.read<readonly string[]>('projectSections', { projectId });

export const projectTaskGroups = (engine: Engine, projectId: string) =>
  engine.read<ProjectTaskGroups>('projectTaskGroups', { projectId });

// The anchor a chosen day gives: today for a day before it.
export const upcomingAnchor = (engine: Engine, today: string, anchor: string) =>
  engine.call<string>('upcomingAnchor', { today, anchor });

export const upcomingDays = (engine: Engine, today: string, anchor: string) =>
  engine.call<string[]>('upcomingDays', { today, anchor });

// For each of `days`, the given tasks due on it, in their order.
export const tasksByDay = (engine: Engine, tasks: readonly string[], days: readonly string[]) =>
  engine.call<string[][]>('tasksByDay', { tasks, days });

// The Upcoming list: every day of upcomingDays with its tasks.
export const upcomingSchedule = (engine: Engine, today: string, anchor: string) =>
  engine.read<readonly DayTasks[]>('upcomingSchedule', { today, anchor });

export const weekStart = (engine: Engine, date: string) => engine.call<string>('weekStart', { date });

export const upcomingMonths = (engine: Engine, today: string) =>
  engine.read<readonly MonthChoice[]>('upcomingMonths', { today });

export const upcomingWeekBar = (engine: Engine, today: string, anchor: string) =>
  engine.read<WeekBar>('upcomingWeekBar', { today, anchor });

export const sidebarCounts = (engine: Engine, today: string) => engine.read<SidebarCounts>('sidebarCounts', { today });

export const listDueText = (engine: Engine, task: Task) => engine.call<ListDueText | null>('listDueText', { task });

export const dueUrgency = (engine: Engine, date: string, today: string) =>
  engine.call<DueUrgency>('dueUrgency', { date, today });

// "" when the instant cannot be read (the row then shows no date).
export const completedDateText = (engine: Engine, completedAt: string, today: string) =>
  engine.call<string>('completedDateText', { completedAt, today });

// null for a project not (yet) in the state: the row shows no tag.
export const projectPathLabel = (engine: Engine, projectId: string) =>
  engine.read<string | null>('projectPathLabel', { projectId });

export const compareByDue = (engine: Engine, a: Task, b: Task) => engine.call<number>('compareByDue', { a, b });

export const compareForDay = (engine: Engine, a: Task, b: Task) => engine.call<number>('compareForDay', { a, b });

// The rows keyboard selection moves over, in numbering order.
export const visibleTasks = (engine: Engine, view: VisibleTasksView) => engine.read<readonly string[]>('visibleTasks', view);

// The shell's selection index held to the last row; null in an empty list.
export const selectedRow = (engine: Engine, selection: number, rows: number) =>
  engine.call<number | null>('selectedRow', { selection, rows });

export const taskViewConstants = (engine: Engine) => engine.call<TaskViewConstants>('taskViewConstants');

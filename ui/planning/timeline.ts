// The day timeline's engine calls, typed: a task's block, the layout of
// today's timed tasks, the ranges that pointer drags draw, the grid's
// measures and the plan summary. Every rule is the engine's; each function
// only names its call.
//
// Minutes count from midnight. Ranges are whole minutes with
// 0 <= start < end <= 1440 (an end of 1440 is 24:00, stored as 23:59);
// positions and offsets may be fractional while they come from pixels.

import type { Engine } from '../core/engine';
import type { Task } from '../core/entities';

export interface Range {
  readonly start: number;
  readonly end: number;
}

// One block of the day, placed in its cluster's columns.
export interface LaidOutBlock {
  readonly task: string; // the task's id
  readonly startMin: number;
  readonly endMin: number; // a stored 23:59 stays 1439
  readonly column: number; // from 0
  readonly columns: number; // the number of columns of the block's cluster
}

// The Today groups as the plan panel and the header summary read them.
export interface PlanGroups {
  readonly overdue: readonly Task[];
  readonly allDay: readonly Task[];
  readonly timeBlocked: readonly Task[];
}

// A range's due times; an end of 1440 is written "23:59".
export interface RangeTimes {
  readonly time: string;
  readonly endTime: string;
}

export type Edge = 'start' | 'end';

// Where a block is drawn: top and height in pixels, left and width as shares
// of the grid's width; `short` blocks use the compact style.
export interface BlockBox {
  readonly top: number;
  readonly height: number;
  readonly left: number;
  readonly width: number;
  readonly short: boolean;
}

export interface HourLabel {
  readonly hour: number;
  readonly text: string; // HH:00
}

export interface TimelineConstants {
  readonly hourHeight: number;
  readonly dayMinutes: number;
  readonly gridHeight: number;
  readonly minBlockHeight: number;
  readonly shortBlockHeight: number;
  readonly snapStep: number;
  readonly minRange: number;
  readonly defaultBlockLength: number;
  readonly defaultDropLength: number;
  readonly dragThreshold: number;
  readonly clockRefreshMs: number;
  readonly initialScrollFraction: number;
}

export const blockRange = (engine: Engine, task: Task) => engine.call<Range | null>('blockRange', { task });

// Minutes from the due time to the end time; null without an end time.
export const taskDuration = (engine: Engine, task: Task) => engine.call<number | null>('taskDuration', { task });

// "HH:MM" or "HH:MM-HH:MM"; null without a time.
export const taskTimeText = (engine: Engine, task: Task) => engine.call<string | null>('taskTimeText', { task });

export const layoutTimeline = (engine: Engine, tasks: readonly Task[]) =>
  engine.call<LaidOutBlock[]>('layoutTimeline', { tasks });

export const snapMinutes = (engine: Engine, m: number) => engine.call<number>('snapMinutes', { m });

// `a` where the press began, `b` where the pointer is: grid positions, 0 to 1440.
export const createRange = (engine: Engine, a: number, b: number) => engine.call<Range>('createRange', { a, b });

export const moveRange = (engine: Engine, range: Range, offset: number) =>
  engine.call<Range>('moveRange', { range, offset });

export const resizeRange = (engine: Engine, range: Range, edge: Edge, offset: number) =>
  engine.call<Range>('resizeRange', { range, edge, offset });

// `duration` as taskDuration answers it.
export const dropRange = (engine: Engine, position: number, duration: number | null) =>
  engine.call<Range>('dropRange', { position, duration });

export const rangeToTimes = (engine: Engine, range: Range) => engine.call<RangeTimes>('rangeToTimes', { range });

// "HH:MM-HH:MM" with an end of 1440 shown as "24:00": the text of a dragged block or a preview.
export const rangeTimeText = (engine: Engine, range: Range) => engine.call<string>('rangeTimeText', { range });

export const planSummary = (engine: Engine, groups: PlanGroups) => engine.call<string>('planSummary', { groups });

export const formatDuration = (engine: Engine, minutes: number) => engine.call<string>('formatDuration', { minutes });

export const minutesToPixels = (engine: Engine, minutes: number) =>
  engine.call<number>('minutesToPixels', { minutes });

// For offsets during a drag: not held to the grid.
export const pixelsToMinutes = (engine: Engine, pixels: number) => engine.call<number>('pixelsToMinutes', { pixels });

// For a position on the grid: held between 0 and 1440.
export const gridMinutesAt = (engine: Engine, pixels: number) => engine.call<number>('gridMinutesAt', { pixels });

// A laid-out block, or a range drawn alone (column 0 of 1).
export const blockBox = (engine: Engine, block: Omit<LaidOutBlock, 'task'>) => engine.call<BlockBox>('blockBox', block);

// `now` in minutes, `visibleHeight` in pixels.
export const initialScrollTop = (engine: Engine, now: number, visibleHeight: number) =>
  engine.call<number>('initialScrollTop', { now, visibleHeight });

// `now` in whole minutes, 0 to 1439.
export const hourLabels = (engine: Engine, now: number) => engine.call<HourLabel[]>('hourLabels', { now });

export const passesDragThreshold = (engine: Engine, dx: number, dy: number) =>
  engine.call<boolean>('passesDragThreshold', { dx, dy });

export const timelineConstants = (engine: Engine) => engine.call<TimelineConstants>('timelineConstants');

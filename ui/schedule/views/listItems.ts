// The items of a task view's list, flattened: headings, rows and the
// Completed group's parts stand one after another, so one virtual list can
// draw a view of any length. The views say which items stand where (from
// the engine's lists); TaskListItem draws each kind.
import type { Section, Task } from '../../core/entities';

export type ListItem =
  | { readonly kind: 'task'; readonly key: string; readonly task: Task }
  | { readonly kind: 'groupHeading'; readonly key: string; readonly label: string; readonly count: number }
  | { readonly kind: 'groupEmpty'; readonly key: string }
  | { readonly kind: 'dayHeading'; readonly key: string; readonly date: string; readonly empty: boolean }
  | {
      readonly kind: 'sectionHeading';
      readonly key: string;
      readonly section: Section;
      readonly count: number;
      readonly collapsed: boolean;
    }
  | { readonly kind: 'addSection'; readonly key: string }
  // An "Add task" row; `target` is a section id, or "day:" and a date.
  | { readonly kind: 'addTask'; readonly key: string; readonly target: string }
  | { readonly kind: 'completedHeading'; readonly key: string; readonly count: number; readonly collapsed: boolean }
  | { readonly kind: 'completed'; readonly key: string; readonly task: Task }
  | { readonly kind: 'showMore'; readonly key: string };

export const itemKey = (item: ListItem) => item.key;

export const addTaskItem = (target: string): ListItem => ({ kind: 'addTask', key: `add:${target}`, target });

export const taskItems = (tasks: readonly Task[]): ListItem[] =>
  tasks.map((task) => ({ kind: 'task', key: task.id, task }));

// The Completed group: nothing without completed tasks; else its heading
// and, unless collapsed, the first `shown` rows and "Show more" while more
// exist.
export function completedItems(completed: readonly Task[], shown: number, collapsed: boolean): ListItem[] {
  if (completed.length === 0) return [];
  const heading: ListItem = { kind: 'completedHeading', key: 'completed', count: completed.length, collapsed };
  if (collapsed) return [heading];
  const rows = completed
    .slice(0, shown)
    .map((task): ListItem => ({ kind: 'completed', key: `completed:${task.id}`, task }));
  const more: ListItem[] = completed.length > shown ? [{ kind: 'showMore', key: 'show-more' }] : [];
  return [heading, ...rows, ...more];
}

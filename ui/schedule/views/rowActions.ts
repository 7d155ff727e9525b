// What the rows of a task list can ask of their list. The list makes one
// set per view and keeps it, so memoised rows are not drawn again for it.
export interface RowActions {
  select(taskId: string): void;
  // `row` is the row's element, for moving focus off a row that goes away.
  complete(taskId: string, row: HTMLElement): Promise<void>;
  uncomplete(taskId: string): Promise<void>;
  remove(taskId: string, row: HTMLElement): Promise<void>;
  // Opens the task editor on the task.
  edit(taskId: string): void;
  // Moves focus to the open row `step` rows away from `row`, if there is one.
  focusNeighbour(row: HTMLElement, step: 1 | -1): void;
}

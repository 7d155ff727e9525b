// A task view's list: its items drawn in one virtual list, the selected row
// marked, and the rows' actions carried out through the provider. When a
// row is completed or deleted, focus moves first to its neighbour (the next
// open row, else the one before), so the keyboard stays in the list while
// the row goes away.
//
// The selection is an index into the view's visible list (the rows that
// keyboard selection moves over, as the engine lists them), held to its
// last row; the list starts on its first row.
import { useCallback, useMemo, useRef, type ReactNode, type Ref } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { useListSelection, useShownRows } from '../../shell/listSelection';
import { useTaskEditor } from '../taskEditor/taskEditorContext';
import { selectedRow } from '../taskViews';
import { CompletedRow } from './CompletedRow';
import { CompletedHeading, DayHeading, GroupEmpty, GroupHeading, ShowMore } from './ListHeadings';
import { itemKey, type ListItem } from './listItems';
import type { RowActions } from './rowActions';
import { SectionHeading, type SectionControls } from './SectionHeading';
import { TaskRow } from './TaskRow';
import { VirtualList, type VirtualListHandle } from './VirtualList';
import '../../styles/taskList.css';

export interface TaskListProps {
  items: readonly ListItem[];
  label: string;
  // The ids of the rows keyboard selection moves over, in order.
  visible: readonly string[];
  // False in a project's own view, whose rows show no project tag.
  showProjectTags: boolean;
  onToggleSection?(sectionId: string): void;
  // A project's sections can be renamed and deleted from their headings.
  sectionControls?: SectionControls;
  onToggleCompleted?(): void;
  onShowMore?(): void;
  // What stands at the list's "addSection" item.
  addSectionRow?: ReactNode;
  // What stands at an "addTask" item, given its target.
  addTaskRow?(target: string): ReactNode;
  scrollPaddingStart?: number;
  listRef?: Ref<VirtualListHandle>;
}

const rowSelector = '[data-task-row]';
const kNothing = () => {};

function neighbourRow(row: HTMLElement, step: 1 | -1): HTMLElement | null {
  const rows = [...(row.closest('[role="list"]')?.querySelectorAll<HTMLElement>(rowSelector) ?? [])];
  return rows[rows.indexOf(row) + step] ?? null;
}

export function TaskList(props: TaskListProps) {
  const { items, label, visible, showProjectTags, scrollPaddingStart, listRef } = props;
  const engine = useEngine();
  const { state, today, complete, uncomplete, remove } = useTodoStore();
  const { open: edit } = useTaskEditor();
  const { index: selection, select: setSelection } = useListSelection();
  useShownRows(visible);
  const selectedIndex = selectedRow(engine, selection, visible.length);
  const selectedId = selectedIndex === null ? null : visible[selectedIndex];

  const visibleNow = useRef(visible);
  visibleNow.current = visible;
  const actions = useMemo<RowActions>(() => {
    const leave = (row: HTMLElement) => {
      const neighbour = neighbourRow(row, 1) ?? neighbourRow(row, -1);
      neighbour?.querySelector('button')?.focus();
    };
    return {
      select(taskId) {
        const index = visibleNow.current.indexOf(taskId);
        if (index >= 0) setSelection(index);
      },
      complete(taskId, row) {
        leave(row);
        return complete(taskId);
      },
      uncomplete,
      remove(taskId, row) {
        leave(row);
        return remove(taskId);
      },
      edit,
      focusNeighbour(row, step) {
        neighbourRow(row, step)?.focus();
      },
    };
  }, [complete, uncomplete, remove, edit]);

  const projects = showProjectTags ? state.projects : null;
  const { onToggleSection, onToggleCompleted, onShowMore, addSectionRow, addTaskRow, sectionControls = null } = props;
  const renderItem = useCallback(
    (item: ListItem) => {
      switch (item.kind) {
        case 'task':
          return (
            <TaskRow
              task={item.task}
              today={today}
              selected={item.task.id === selectedId}
              projects={projects}
              actions={actions}
            />
          );
        case 'completed':
          return <CompletedRow task={item.task} today={today} projects={projects} uncomplete={uncomplete} />;
        case 'groupHeading':
          return <GroupHeading label={item.label} count={item.count} />;
        case 'groupEmpty':
          return <GroupEmpty />;
        case 'dayHeading':
          return <DayHeading date={item.date} today={today} empty={item.empty} />;
        case 'sectionHeading':
          return (
            <SectionHeading
              section={item.section}
              count={item.count}
              collapsed={item.collapsed}
              onToggle={onToggleSection ?? kNothing}
              controls={sectionControls}
            />
          );
        case 'addSection':
          return addSectionRow;
        case 'addTask':
          return addTaskRow?.(item.target) ?? null;
        case 'completedHeading':
          return (
            <CompletedHeading count={item.count} collapsed={item.collapsed} onToggle={onToggleCompleted ?? kNothing} />
          );
        case 'showMore':
          return <ShowMore onShowMore={onShowMore ?? kNothing} />;
      }
    },
    [
      today,
      selectedId,
      projects,
      actions,
      uncomplete,
      onToggleSection,
      onToggleCompleted,
      onShowMore,
      addSectionRow,
      addTaskRow,
      sectionControls,
    ],
  );

  return (
    <VirtualList
      items={items}
      itemKey={itemKey}
      renderItem={renderItem}
      label={label}
      {...(scrollPaddingStart !== undefined ? { scrollPaddingStart } : {})}
      {...(listRef ? { ref: listRef } : {})}
    />
  );
}

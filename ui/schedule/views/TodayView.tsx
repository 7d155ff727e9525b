// Today as lists: the overdue tasks, today's all-day tasks and today's timed
// tasks, each group under its heading (an empty group says so). Tasks of
// archived projects are in none of them. "Add task" (and the request for
// the quick-add field) opens the add card in the middle of the view.
import { useMemo, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { useQuickAddRequest } from '../../shell/shellNavigation';
import { PlusIcon } from '../composer/chipIcons';
import { AddTaskCard } from '../composer/AddTaskCard';
import { todayList, type TodayGroupName } from '../taskViews';
import { taskItems, type ListItem } from './listItems';
import { snapshotRecords } from './snapshotRecords';
import { TaskList } from './TaskList';
import { HintLine, Loading } from './ViewNotes';
import '../../styles/taskView.css';

const kGroups: readonly { readonly name: TodayGroupName; readonly label: string }[] = [
  { name: 'overdue', label: 'Overdue' },
  { name: 'allDay', label: 'All-day' },
  { name: 'timeBlocked', label: 'Time-blocked' },
];

export function TodayView() {
  const engine = useEngine();
  const { ready, state, today } = useTodoStore();
  const [adding, setAdding] = useState(false);
  useQuickAddRequest(() => setAdding(true));

  const list = useMemo(() => {
    if (!ready) return null;
    // The lists drawn are the plan's three groups, none collapsed.
    const groups = todayList(engine, today, null, []);
    const items = kGroups.flatMap(({ name, label }): ListItem[] => {
      const tasks = snapshotRecords(groups[name], state.tasks);
      const heading: ListItem = { kind: 'groupHeading', key: `group:${name}`, label, count: tasks.length };
      const empty: ListItem = { kind: 'groupEmpty', key: `empty:${name}` };
      return [heading, ...(tasks.length > 0 ? taskItems(tasks) : [empty])];
    });
    return { items, visible: groups.visible };
  }, [engine, ready, state, today]);

  if (!list) return <Loading />;
  return (
    <div className="task-view">
      <button type="button" className="add-section" aria-haspopup="dialog" onClick={() => setAdding(true)}>
        <PlusIcon />
        Add task
      </button>
      {adding && <AddTaskCard onClose={() => setAdding(false)} />}
      <TaskList items={list.items} label="Today's tasks" visible={list.visible} showProjectTags />
      {list.visible.length > 0 && <HintLine />}
    </div>
  );
}

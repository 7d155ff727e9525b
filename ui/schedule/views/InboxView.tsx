// The Inbox: the quick-add composer, the open tasks without a project
// (earliest due first, undated ones last) and the Completed group.
import { useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { QuickAddComposer } from '../composer/QuickAddComposer';
import { completedTasks, inboxTasks, visibleTasks } from '../taskViews';
import { completedItems, taskItems } from './listItems';
import { snapshotRecords } from './snapshotRecords';
import { TaskList } from './TaskList';
import { useCompletedCollapsed, useCompletedShown } from './viewPreferences';
import { EmptyState, HintLine, Loading } from './ViewNotes';
import '../../styles/taskView.css';

export function InboxView() {
  const engine = useEngine();
  const { ready, state } = useTodoStore();
  const [completedCollapsed, toggleCompleted] = useCompletedCollapsed();
  const [completedShown, showMoreCompleted] = useCompletedShown();

  const lists = useMemo(() => {
    if (!ready) return null;
    return {
      open: snapshotRecords(inboxTasks(engine), state.tasks),
      completed: snapshotRecords(completedTasks(engine, null), state.tasks),
      visible: visibleTasks(engine, { view: 'inbox' }),
    };
  }, [engine, ready, state]);
  const items = useMemo(
    () =>
      lists && [...taskItems(lists.open), ...completedItems(lists.completed, completedShown, completedCollapsed)],
    [lists, completedShown, completedCollapsed],
  );

  return (
    <div className="task-view">
      <QuickAddComposer projectId={null} />
      {!lists || !items ? (
        <Loading />
      ) : items.length === 0 ? (
        <EmptyState />
      ) : (
        <>
          <TaskList
            items={items}
            label="Inbox tasks"
            visible={lists.visible}
            showProjectTags
            onToggleCompleted={toggleCompleted}
            onShowMore={showMoreCompleted}
          />
          <HintLine />
        </>
      )}
    </div>
  );
}

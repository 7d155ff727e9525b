// Upcoming: the week bar, pinned while the days scroll, and every day from
// today to the later of four weeks on and the end of the anchor's week, each
// under its heading with its tasks (an empty day keeps its heading). The
// anchor starts on today, each time the view opens; after it moves, the list
// scrolls to the anchor's day, keeping room above the heading for the bar
// (to the top for today), smoothly unless the system asks for less motion.
// Each day ends in its "Add task" row; one is open at a time, and asking
// for the quick-add field opens the anchor day's.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { useQuickAddRequest } from '../../shell/shellNavigation';
import { upcomingAnchor, upcomingMonths, upcomingSchedule, upcomingWeekBar, visibleTasks } from '../taskViews';
import { DayAddTaskRow } from './AddTaskRow';
import { addTaskItem, taskItems, type ListItem } from './listItems';
import { snapshotRecords } from './snapshotRecords';
import { TaskList } from './TaskList';
import type { VirtualListHandle } from './VirtualList';
import { HintLine, Loading } from './ViewNotes';
import { WeekBar } from './WeekBar';
import '../../styles/taskView.css';

// Room kept above a day scrolled to, so the pinned bar does not cover it.
const kRoomAboveDayPx = 150;

// A day's heading key, and the add-row target of that day.
const dayKey = (date: string) => `day:${date}`;

const smoothScrolling = () => window.matchMedia?.('(prefers-reduced-motion: reduce)')?.matches !== true;

export function UpcomingView() {
  const engine = useEngine();
  const { ready, state, today } = useTodoStore();
  const [chosen, setChosen] = useState<string | null>(null);
  const anchor = upcomingAnchor(engine, today, chosen ?? today);
  const list = useRef<VirtualListHandle>(null);
  const [addingOn, setAddingOn] = useState<string | null>(null);
  useQuickAddRequest(() => setAddingOn(dayKey(anchor)));

  const days = useMemo(() => {
    if (!ready) return null;
    const items = upcomingSchedule(engine, today, anchor).flatMap(({ date, tasks }): ListItem[] => {
      const records = snapshotRecords(tasks, state.tasks);
      const heading: ListItem = { kind: 'dayHeading', key: dayKey(date), date, empty: records.length === 0 };
      return [heading, ...taskItems(records), addTaskItem(dayKey(date))];
    });
    return { items, visible: visibleTasks(engine, { view: 'upcoming', today, anchor }) };
  }, [engine, ready, state, today, anchor]);
  const bar = useMemo(() => upcomingWeekBar(engine, today, anchor), [engine, today, anchor]);
  const months = useMemo(() => upcomingMonths(engine, today), [engine, today]);

  const addTaskRow = useCallback(
    (target: string) => {
      const onOpenChange = (open: boolean) => setAddingOn(open ? target : null);
      return <DayAddTaskRow date={target.slice('day:'.length)} open={addingOn === target} onOpenChange={onOpenChange} />;
    },
    [addingOn],
  );

  const scrolledFor = useRef(anchor);
  useEffect(() => {
    if (scrolledFor.current === anchor) return;
    scrolledFor.current = anchor;
    if (anchor === today) list.current?.scrollToStart(smoothScrolling());
    else list.current?.scrollToKey(dayKey(anchor), smoothScrolling());
  }, [anchor, today]);

  return (
    <div className="task-view task-view--upcoming">
      <WeekBar
        bar={bar}
        today={today}
        months={months}
        onAnchor={(date) => setChosen(upcomingAnchor(engine, today, date))}
      />
      {!days ? (
        <Loading />
      ) : (
        <TaskList
          items={days.items}
          label="Upcoming tasks"
          visible={days.visible}
          showProjectTags
          scrollPaddingStart={kRoomAboveDayPx}
          addTaskRow={addTaskRow}
          listRef={list}
        />
      )}
      <HintLine />
    </div>
  );
}

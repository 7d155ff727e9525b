// Inbox, Today and Upcoming in the sidebar, each with its count of open
// tasks when it has any. Today's icon is a small calendar page showing the
// day of the month.
import type { SidebarCounts } from '../schedule/taskViews';
import { SidebarRow } from './SidebarRow';
import { kInboxView, kTodayView, kUpcomingView, sameView, type ViewRef } from './viewRef';

export interface FixedViewRowsProps {
  counts: SidebarCounts | null;
  today: string;
  shown: ViewRef;
  go(view: ViewRef): void;
}

export function FixedViewRows({ counts, today, shown, go }: FixedViewRowsProps) {
  const rows = [
    { view: kInboxView, name: 'Inbox', icon: <span className="view-icon view-icon--inbox" />, count: counts?.inbox },
    {
      view: kTodayView,
      name: 'Today',
      icon: <span className="view-icon view-icon--today">{Number(today.slice(8, 10))}</span>,
      count: counts?.today,
    },
    { view: kUpcomingView, name: 'Upcoming', icon: <span className="view-icon view-icon--upcoming" />, count: counts?.upcoming },
  ];
  return (
    <ul className="sidebar-list">
      {rows.map((row) => (
        <SidebarRow
          key={row.name}
          name={row.name}
          icon={row.icon}
          label={row.name}
          count={row.count ?? 0}
          active={sameView(shown, row.view)}
          onOpen={() => go(row.view)}
        />
      ))}
    </ul>
  );
}

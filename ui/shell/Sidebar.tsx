// The sidebar, top to bottom: the strip that drags the window, then a
// scrolling column with the brand, "Add task", the fixed views, the pages
// without a project, the favourites and the projects (whose menus and
// dialogs open over the window), and the footer; `children` (the resize
// handle) sit on its edge.
// Counts are the engine's, taken once per state.
import { useMemo, type ReactNode } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { sidebarCounts } from '../schedule/taskViews';
import { FavoriteRows } from './FavoriteRows';
import { FixedViewRows } from './FixedViewRows';
import { ProjectOverlays } from './ProjectOverlays';
import { ProjectsSection } from './ProjectsSection';
import { useShellNavigation } from './shellNavigation';
import { SidebarFooter } from './SidebarFooter';
import { SidebarPages } from './SidebarPages';
import type { StartupStatusProps } from './StartupStatus';
import type { ViewRef } from './viewRef';

const kNoCounts: Readonly<Record<string, number>> = {};

export interface SidebarProps {
  shown: ViewRef;
  status: StartupStatusProps;
  children?: ReactNode;
}

export function Sidebar({ shown, status, children }: SidebarProps) {
  const engine = useEngine();
  const { ready, state, today } = useTodoStore();
  const { go, focusQuickAdd } = useShellNavigation();
  const counts = useMemo(() => (ready ? sidebarCounts(engine, today) : null), [engine, ready, state, today]);
  const projectCounts = counts?.projects ?? kNoCounts;
  return (
    <aside className="sidebar" aria-label="Sidebar">
      <div className="sidebar__drag-strip" data-drag-region="deep" />
      <div className="sidebar__column">
        <div className="sidebar__brand" data-drag-region="deep">
          <span className="sidebar__logo" aria-hidden="true" />
          <h1 className="sidebar__name">Wrenfield</h1>
        </div>
        <button type="button" className="sidebar__add-task" onClick={focusQuickAdd}>
          <span aria-hidden="true">+</span> Add task
        </button>
        <nav className="sidebar__nav" aria-label="Views">
          <FixedViewRows counts={counts} today={today} shown={shown} go={go} />
        </nav>
        <SidebarPages shown={shown} go={go} />
        <FavoriteRows projectCounts={projectCounts} shown={shown} go={go} />
        <ProjectsSection projectCounts={projectCounts} shown={shown} go={go} />
        <ProjectOverlays />
      </div>
      <SidebarFooter {...status} />
      {children}
    </aside>
  );
}

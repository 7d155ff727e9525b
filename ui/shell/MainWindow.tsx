// The main window: the sidebar with its resize handle on the left, and the
// main area on the right, a top bar above the current view. The views come
// from a registry; a page without a page view of its own shows its title
// and a placeholder.
//
// The window holds the navigation (history, current view) and lends it to
// every view through useShellNavigation. The view shown is the stored one,
// or Inbox when its project or page has gone; each visit mounts the view
// afresh, so its own transient state starts over.
import { useCallback, type ComponentType } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { TaskEditorProvider } from '../schedule/taskEditor/taskEditorContext';
import { PagePlaceholder } from './PagePlaceholder';
import { NavigationProvider } from './shellNavigation';
import { ProjectActionsProvider } from './projectActions';
import { Sidebar } from './Sidebar';
import { SidebarResizer } from './SidebarResizer';
import type { StartupStatusProps } from './StartupStatus';
import { TopBar } from './TopBar';
import { useNavigationKeys } from './useNavigationKeys';
import { useNavigationState } from './useNavigationState';
import { ViewHeader } from './ViewHeader';
import { useSidebarWidth } from './useSidebarWidth';
import { isViewLive, shownView } from './viewValidity';
import type { ViewRef } from './viewRef';
import '../styles/mainWindow.css';
import '../styles/sidebar.css';

export interface MainWindowViews {
  inbox: ComponentType;
  today: ComponentType;
  upcoming: ComponentType;
  project: ComponentType<{ projectId: string }>;
  page?: ComponentType<{ pageId: string }>;
}

export interface MainWindowProps {
  views: MainWindowViews;
  status: StartupStatusProps;
}

function ViewBody({ view, views }: { view: ViewRef; views: MainWindowViews }) {
  switch (view.kind) {
    case 'inbox':
      return <views.inbox />;
    case 'today':
      return <views.today />;
    case 'upcoming':
      return <views.upcoming />;
    case 'project':
      return <views.project projectId={view.id} />;
    case 'page':
      return views.page ? <views.page pageId={view.id} /> : <PagePlaceholder pageId={view.id} />;
  }
}

// A page view has a heading of its own; the task views get theirs here.
function CurrentView({ view, views }: { view: ViewRef; views: MainWindowViews }) {
  return (
    <>
      {view.kind !== 'page' && <ViewHeader view={view} />}
      <ViewBody view={view} views={views} />
    </>
  );
}

export function MainWindow({ views, status }: MainWindowProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const projects = state.projects;
  // Both follow the published state through `projects` and the engine's session.
  const valid = useCallback((view: ViewRef) => isViewLive(engine, projects, view), [engine, projects, state]);
  const resolve = useCallback((view: ViewRef) => shownView(engine, projects, view), [engine, projects, state]);
  const navigation = useNavigationState(valid, resolve);
  const shown = resolve(navigation.view);
  const sidebar = useSidebarWidth();
  useNavigationKeys(navigation.step);

  return (
    <NavigationProvider controls={navigation}>
      <TaskEditorProvider>
      <ProjectActionsProvider>
        <div className="main-window">
          <Sidebar shown={shown} status={status}>
            <SidebarResizer sidebar={sidebar} />
          </Sidebar>
          <main className="main-area">
            <TopBar shown={shown} />
            <div className="main-area__content">
              <CurrentView key={navigation.visit} view={shown} views={views} />
            </div>
          </main>
        </div>
      </ProjectActionsProvider>
      </TaskEditorProvider>
    </NavigationProvider>
  );
}

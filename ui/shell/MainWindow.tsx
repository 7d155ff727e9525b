// The main window: the sidebar with its resize handle on the left, and the
// main area on the right, a top bar above the current view. The views come
// from a registry; a page without a page view of its own shows its title
// and a placeholder.
//
// The window holds the navigation (history, current view) and lends it to
// every view through useShellNavigation, guarded by the SaveGuard. The view
// shown is the stored one, or Inbox when its project or page has gone; each
// visit mounts the view afresh, so its own transient state starts over.
// Links anywhere in the window open through the one link opener.
import { useCallback, type ComponentType, type ReactNode } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { ComposerDraftProvider } from '../schedule/composer/composerDraft';
import { OpenTaskEditor, TaskEditorProvider, useTaskEditor } from '../schedule/taskEditor/taskEditorContext';
import { DiscardQuestion } from './DiscardQuestion';
import { ListSelectionProvider, useListSelection } from './listSelection';
import { LinkOpeningProvider, useOpenLink } from './linkOpening';
import { PagePlaceholder } from './PagePlaceholder';
import { useSaveGuard } from './saveGuardContext';
import { NavigationProvider, useShellNavigation } from './shellNavigation';
import { ProjectActionsProvider } from './projectActions';
import { Sidebar } from './Sidebar';
import { SidebarResizer } from './SidebarResizer';
import type { StartupStatusProps } from './StartupStatus';
import { TopBar } from './TopBar';
import { useGuardedNavigation } from './useGuardedNavigation';
import { useLinkInterception } from './useLinkInterception';
import { useShortcuts } from './useShortcuts';
import { useNavigationState } from './useNavigationState';
import { ViewHeader } from './ViewHeader';
import { useSidebarWidth } from './useSidebarWidth';
import { isViewLive, shownView } from './viewValidity';
import { pageView, type ViewRef } from './viewRef';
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

// A page opened from a link takes the main area, so the task editor closes first.
function WindowLinks({ children }: { children: ReactNode }) {
  const engine = useEngine();
  const { notify } = useTodoStore();
  const { go } = useShellNavigation();
  const editor = useTaskEditor();
  const openPage = useCallback(
    (pageId: string) => {
      editor.close();
      go(pageView(pageId));
    },
    [editor, go],
  );
  return <LinkOpeningProvider context={{ engine, openPage, notify }}>{children}</LinkOpeningProvider>;
}

function LinkInterception() {
  useLinkInterception(useOpenLink());
  return null;
}

// The window's keyboard shortcuts, acting on the history, the quick-add
// field, the list's selection and the task editor.
function WindowShortcuts() {
  const { step, focusQuickAdd } = useShellNavigation();
  const selection = useListSelection();
  const editor = useTaskEditor();
  const { complete } = useTodoStore();
  useShortcuts({
    back: () => step(-1),
    forward: () => step(1),
    focusQuickAdd,
    selectedIndex: selection.index,
    visible: selection.visible,
    select: selection.select,
    edit: editor.open,
    complete: (taskId) => void complete(taskId),
    editorOpen: editor.openTaskId !== null,
    closeEditor: editor.close,
  });
  return null;
}

export function MainWindow({ views, status }: MainWindowProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const guard = useSaveGuard();
  const projects = state.projects;
  // Both follow the published state through `projects` and the engine's session.
  const valid = useCallback((view: ViewRef) => isViewLive(engine, projects, view), [engine, projects, state]);
  const resolve = useCallback((view: ViewRef) => shownView(engine, projects, view), [engine, projects, state]);
  const unguarded = useNavigationState(valid, resolve);
  const shown = resolve(unguarded.view);
  const navigation = useGuardedNavigation(unguarded, shown, guard);
  const sidebar = useSidebarWidth();

  return (
    <NavigationProvider controls={navigation}>
      <TaskEditorProvider>
        <ListSelectionProvider visit={navigation.visit}>
          <WindowLinks>
            <LinkInterception />
            <DiscardQuestion />
            <OpenTaskEditor />
            <WindowShortcuts />
            <ProjectActionsProvider>
              <ComposerDraftProvider>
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
              </ComposerDraftProvider>
            </ProjectActionsProvider>
          </WindowLinks>
        </ListSelectionProvider>
      </TaskEditorProvider>
    </NavigationProvider>
  );
}

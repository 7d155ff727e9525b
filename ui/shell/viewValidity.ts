// Which views can still be shown. A project view needs its project to exist
// with nothing deleted or archived up its chain; a page view needs a live
// page; the fixed views always can. The rules are the engine's; the project
// map is the snapshot's, so a project not yet published does not count.
import type { Engine } from '../core/engine';
import type { Project } from '../core/entities';
import { isPageLive } from '../notes/pageTree';
import { kInboxView, type ViewRef } from './viewRef';

export function isProjectShown(engine: Engine, projects: ReadonlyMap<string, Project>, id: string): boolean {
  return projects.has(id) && !engine.isProjectHidden(id);
}

export function isViewLive(engine: Engine, projects: ReadonlyMap<string, Project>, view: ViewRef): boolean {
  switch (view.kind) {
    case 'project':
      return isProjectShown(engine, projects, view.id);
    case 'page':
      return isPageLive(engine, view.id);
    default:
      return true;
  }
}

// The view the main area shows for the stored one: Inbox in place of a
// subject that has gone. The history itself is left as it is.
export function shownView(engine: Engine, projects: ReadonlyMap<string, Project>, view: ViewRef): ViewRef {
  return isViewLive(engine, projects, view) ? view : kInboxView;
}

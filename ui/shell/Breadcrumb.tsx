// Where the shown project or page sits: for a project "My Projects" and its
// ancestors, for a page its place and ancestor pages; each item a button
// when it opens something, each followed by "/". Nothing for the fixed
// views. The paths are the engine's.
import type { Engine } from '../core/engine';
import type { Project } from '../core/entities';
import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { breadcrumbPath, type Crumb } from '../notes/pageTree';
import { projectPath } from './projectTree';
import { pageView, projectView, type ViewRef } from './viewRef';

function projectCrumbs(engine: Engine, projects: ReadonlyMap<string, Project>, id: string): Crumb[] {
  const ancestors = projectPath(engine, id).slice(0, -1);
  return [
    { label: 'My Projects', kind: 'none', id: null },
    ...ancestors.map((ancestor): Crumb => ({ label: projects.get(ancestor)?.name ?? '', kind: 'project', id: ancestor })),
  ];
}

export function Breadcrumb({ shown, go }: { shown: ViewRef; go(view: ViewRef): void }) {
  const engine = useEngine();
  const { state } = useTodoStore();
  if (shown.kind !== 'project' && shown.kind !== 'page') return null;
  const crumbs =
    shown.kind === 'project' ? projectCrumbs(engine, state.projects, shown.id) : breadcrumbPath(engine, shown.id);
  const open = (crumb: Crumb) => {
    if (crumb.kind === 'project') go(projectView(crumb.id));
    else if (crumb.kind === 'page') go(pageView(crumb.id));
  };
  return (
    <nav className="breadcrumb" aria-label={shown.kind === 'project' ? 'Parent projects' : 'Page path'}>
      <ol className="breadcrumb__list">
        {crumbs.map((crumb, at) => (
          <li key={crumb.id ?? `place-${at}`} className="breadcrumb__item">
            {crumb.kind === 'none' ? (
              <span className="breadcrumb__place">{crumb.label}</span>
            ) : (
              <button type="button" className="breadcrumb__link" data-drag-region="false" onClick={() => open(crumb)}>
                {crumb.label}
              </button>
            )}
            <span className="breadcrumb__separator" aria-hidden="true">
              /
            </span>
          </li>
        ))}
      </ol>
    </nav>
  );
}

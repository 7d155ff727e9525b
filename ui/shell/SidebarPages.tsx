// The sidebar's "Pages": the tree of pages that belong to no project, with
// an "Add page" button. Collapsed pages are kept in the preferences; when
// the main area starts showing a page of this tree, its ancestors unfold.
import { useEffect, useId, useMemo, useRef } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { displayTitle, expandTo, flattenTree, pagePlace } from '../notes/pageTree';
import { SidebarRow } from './SidebarRow';
import { useStoredIdSet } from './useStoredIdSet';
import { pageView, type ViewRef } from './viewRef';

export interface SidebarPagesProps {
  shown: ViewRef;
  go(view: ViewRef): void;
}

export function SidebarPages({ shown, go }: SidebarPagesProps) {
  const engine = useEngine();
  const { state, addPage } = useTodoStore();
  const collapsed = useStoredIdSet('collapsedSidebarPages');
  const headingId = useId();
  const rows = useMemo(() => flattenTree(engine, null, [...collapsed.ids]), [engine, state, collapsed.ids]);

  const shownPage = shown.kind === 'page' ? shown.id : null;
  const handledPage = useRef<string | null>(null);
  useEffect(() => {
    if (shownPage === null || shownPage === handledPage.current) return;
    handledPage.current = shownPage;
    if (pagePlace(engine, shownPage).home !== null) return;
    collapsed.replace(new Set(expandTo(engine, shownPage, [...collapsed.ids])));
  }, [engine, shownPage, collapsed]);

  const add = async () => {
    const id = await addPage(null, '', { parentId: null });
    if (id !== null) go(pageView(id));
  };

  return (
    <section className="sidebar-section" aria-labelledby={headingId}>
      <div className="sidebar-section__header">
        <h2 id={headingId} className="sidebar-section__title">
          Pages
        </h2>
        <button type="button" className="sidebar-section__add" aria-label="Add page" title="Add page" onClick={add}>
          <span aria-hidden="true">+</span>
        </button>
      </div>
      {rows.length > 0 && (
        <ul className="sidebar-list">
          {rows.flatMap(({ page: id, depth, hasChildren }) => {
            const page = state.pages.get(id);
            if (!page) return [];
            const title = displayTitle(engine, page.title);
            return (
              <SidebarRow
                key={id}
                name={title}
                icon={page.icon ?? '📄'}
                label={title}
                depth={depth}
                active={shownPage === id}
                fold={hasChildren ? { expanded: !collapsed.ids.has(id), toggle: () => collapsed.toggle(id) } : null}
                onOpen={() => go(pageView(id))}
              />
            );
          })}
        </ul>
      )}
    </section>
  );
}

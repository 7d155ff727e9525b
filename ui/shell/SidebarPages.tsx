// The sidebar's "Pages": the tree of pages that belong to no project, with
// an "Add page" button. Collapsed pages are kept in the preferences; when
// the main area starts showing a page of this tree, its ancestors unfold.
// A page added here opens in the main area.
import { useEffect, useId, useRef } from 'react';

import { useEngine } from '../core/engineContext';
import { PageTree, useAddPage } from '../notes/PageTree';
import { expandTo, pagePlace } from '../notes/pageTree';
import { useStoredIdSet } from './useStoredIdSet';
import { pageView, type ViewRef } from './viewRef';

export interface SidebarPagesProps {
  shown: ViewRef;
  go(view: ViewRef): void;
}

export function SidebarPages({ shown, go }: SidebarPagesProps) {
  const engine = useEngine();
  const collapsed = useStoredIdSet('collapsedSidebarPages');
  const headingId = useId();
  const open = (pageId: string) => go(pageView(pageId));
  const add = useAddPage(null, collapsed, open);

  const shownPage = shown.kind === 'page' ? shown.id : null;
  const handledPage = useRef<string | null>(null);
  useEffect(() => {
    if (shownPage === null || shownPage === handledPage.current) return;
    handledPage.current = shownPage;
    if (pagePlace(engine, shownPage).home !== null) return;
    collapsed.replace(new Set(expandTo(engine, shownPage, [...collapsed.ids])));
  }, [engine, shownPage, collapsed]);

  return (
    <section className="sidebar-section" aria-labelledby={headingId}>
      <div className="sidebar-section__header">
        <h2 id={headingId} className="sidebar-section__title">
          Pages
        </h2>
        <button
          type="button"
          className="sidebar-section__add"
          aria-label="Add page"
          title="Add page"
          onClick={() => void add(null)}
        >
          <span aria-hidden="true">+</span>
        </button>
      </div>
      <PageTree
        place={null}
        shownIn="sidebar"
        label="Pages"
        collapsed={collapsed}
        activePage={shownPage}
        onOpen={open}
        onAdded={open}
        onChangeIcon={open}
      />
    </section>
  );
}

// A project's Notes tab: with no pages, an invitation to write the first
// one; else the "Pages" list (the project's tree, with the roots linked in
// from elsewhere) beside the selected page. The page selected is the one
// asked for, else the project's last page, else the first (the engine
// decides); it is kept as the project's last page, and its ancestors unfold.
import { useEffect, useId, useMemo, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { PagePlaceholder } from '../shell/PagePlaceholder';
import { devicePreferences } from '../shell/preferences';
import { useStoredIdSet } from '../shell/useStoredIdSet';
import { PageTree, useAddPage } from './PageTree';
import { expandTo, selectedPage, treeOfPlace } from './pageTree';
import '../styles/projectNotes.css';

export function ProjectNotesTab({ projectId }: { projectId: string }) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const collapsed = useStoredIdSet('collapsedPages');
  const navId = useId();
  const [asked, setAsked] = useState<string | null>(null);
  const [lastPage] = useState(() => devicePreferences.lastPage(projectId));
  const add = useAddPage(projectId, collapsed, setAsked);

  const empty = useMemo(() => treeOfPlace(engine, projectId).length === 0, [engine, state, projectId]);
  const selected = useMemo(
    () => selectedPage(engine, projectId, asked, lastPage),
    [engine, state, projectId, asked, lastPage],
  );

  useEffect(() => {
    if (selected === null) return;
    devicePreferences.setLastPage(projectId, selected);
    collapsed.replace(new Set(expandTo(engine, selected, [...collapsed.ids])));
    // Only a new selection unfolds its ancestors: folding one by hand later stays folded.
  }, [engine, projectId, selected]);

  const newPage = (
    <button type="button" className="project-notes__new" onClick={() => void add(null)}>
      <span aria-hidden="true">+</span> New page
    </button>
  );

  if (empty) {
    return (
      <div className="project-notes project-notes--empty">
        <div className="project-notes__art" aria-hidden="true">
          📝
        </div>
        <h3 className="project-notes__empty-title">No notes yet</h3>
        <p className="project-notes__empty-text">Keep plans, docs and snippets right next to this project's tasks.</p>
        {newPage}
      </div>
    );
  }

  return (
    <div className="project-notes">
      <nav className="project-notes__nav" aria-labelledby={navId}>
        <div className="project-notes__nav-header">
          <h3 id={navId} className="project-notes__nav-title">
            Pages
          </h3>
          {newPage}
        </div>
        <PageTree
          place={projectId}
          shownIn="notes"
          label="Pages"
          collapsed={collapsed}
          activePage={selected}
          onOpen={setAsked}
          onAdded={setAsked}
          onChangeIcon={setAsked}
        />
      </nav>
      <div className="project-notes__page">
        {selected !== null && <PagePlaceholder key={selected} pageId={selected} />}
      </div>
    </div>
  );
}

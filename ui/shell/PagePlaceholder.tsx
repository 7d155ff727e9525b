// Stands in for the page view until it is written: the page's title and a
// plain note.
import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { displayTitle } from '../notes/pageTree';

export function PagePlaceholder({ pageId }: { pageId: string }) {
  const engine = useEngine();
  const page = useTodoStore().state.pages.get(pageId);
  return (
    <section className="page-placeholder">
      <h2 className="page-placeholder__title">
        {page?.icon && <span aria-hidden="true">{page.icon} </span>}
        {displayTitle(engine, page?.title ?? '')}
      </h2>
      <p className="page-placeholder__note">This page's content is not shown here yet.</p>
    </section>
  );
}

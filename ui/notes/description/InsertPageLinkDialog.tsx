// "Insert page link": a search over every live page, grouped by "Pages" and
// project. The search field keeps focus throughout: ArrowDown and ArrowUp
// move the active row (wrapping round), the pointer makes the row under it
// active, Enter or a click picks a row, Escape and the backdrop close, and
// Tab goes nowhere. Picking hands the owner the page's link and title.
import { useEffect, useId, useMemo, useState, type CSSProperties, type KeyboardEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { ModalDialog } from '../../shell/ModalDialog';
import { makeLink, pageSearchGroups, type PageSearchRow } from '../pageTree';
import '../../styles/description.css';

export interface PickedPageLink {
  target: string; // wrenfield://page/<id>
  text: string; // the page's display title
}

export interface InsertPageLinkDialogProps {
  onPick(link: PickedPageLink): void;
  onClose(): void;
}

const kMoves: Record<string, number> = { ArrowDown: 1, ArrowUp: -1 };

export function InsertPageLinkDialog({ onPick, onClose }: InsertPageLinkDialogProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const ids = { list: useId(), row: useId() };
  const [query, setQuery] = useState('');
  const [active, setActive] = useState(0);
  // The search reads the session, which follows `state`.
  const groups = useMemo(() => pageSearchGroups(engine, query), [engine, state, query]);
  const rows = useMemo(() => groups.flatMap((group) => group.rows), [groups]);
  const activeRow = rows[Math.min(active, rows.length - 1)];
  const rowId = (row: PageSearchRow) => `${ids.row}-${row.pageId}`;

  const activeId = activeRow ? rowId(activeRow) : undefined;
  useEffect(() => {
    if (activeId) document.getElementById(activeId)?.scrollIntoView({ block: 'nearest' });
  }, [activeId]);

  const pick = (row: PageSearchRow) => onPick({ target: makeLink(engine, row.pageId), text: row.title });

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const move = kMoves[event.key];
    if (move !== undefined && rows.length > 0) {
      event.preventDefault();
      setActive((at) => (Math.min(at, rows.length - 1) + move + rows.length) % rows.length);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      if (activeRow) pick(activeRow);
    } else if (event.key === 'Tab') {
      // The dialog would move focus round its controls; here there is only the field.
      event.preventDefault();
      event.stopPropagation();
    }
  };

  const empty = query.trim() === '' ? 'No pages yet.' : 'No pages match.';

  return (
    <ModalDialog heading="Insert page link" className="modal--page-search" onClose={onClose}>
      <button type="button" className="modal__close page-search__close" aria-label="Close" title="Close" tabIndex={-1} onClick={onClose}>
        <span aria-hidden="true">×</span>
      </button>
      <input
        className="page-search__field"
        type="text"
        role="combobox"
        aria-label="Search pages"
        placeholder="Search pages"
        aria-expanded={rows.length > 0}
        aria-controls={rows.length > 0 ? ids.list : undefined}
        aria-activedescendant={activeId}
        autoComplete="off"
        data-autofocus=""
        value={query}
        onChange={(event) => {
          setQuery(event.target.value);
          setActive(0);
        }}
        onKeyDown={onKeyDown}
      />
      {rows.length === 0 ? (
        <p className="page-search__empty">{empty}</p>
      ) : (
        <div id={ids.list} className="page-search__list" role="listbox" aria-label="Pages">
          {groups.map((group) => (
            <div key={group.key} role="group" aria-labelledby={`${ids.list}-${group.key}`}>
              <div id={`${ids.list}-${group.key}`} className="page-search__group">
                {group.label}
              </div>
              {group.rows.map((row) => (
                <div
                  key={row.pageId}
                  id={rowId(row)}
                  role="option"
                  aria-selected={row === activeRow}
                  className={`page-search__row${row === activeRow ? ' page-search__row--active' : ''}`}
                  style={{ '--row-depth': row.depth - 1 } as CSSProperties}
                  onPointerMove={() => setActive(rows.indexOf(row))}
                  onMouseDown={(event) => event.preventDefault()}
                  onClick={() => pick(row)}
                >
                  <span className="page-search__icon" aria-hidden="true">
                    {row.icon ?? '📄'}
                  </span>
                  {row.title}
                </div>
              ))}
            </div>
          ))}
        </div>
      )}
    </ModalDialog>
  );
}

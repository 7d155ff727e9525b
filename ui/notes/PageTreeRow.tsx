// One row of a page tree: the fold toggle (or its room), the button that
// opens the page (its icon, or 📄, and its display title; a double click
// renames it, a right click opens the menu at the pointer), a linked root's
// "from" note, and the "Page actions" button, which owns the menu either
// way. While renaming, the title
// field stands in for the open button.
import { memo, useRef, type CSSProperties, type MouseEvent } from 'react';

import type { MenuPosition } from '../shell/projectTree';
import { PageTitleField } from './PageTitleField';

export interface PageTreeRowProps {
  pageId: string;
  title: string; // the display title
  storedTitle: string;
  icon: string | null;
  depth: number;
  // null: no children; else whether they are shown.
  expanded: boolean | null;
  active: boolean;
  renaming: boolean;
  // A linked root's home: its project's name, or "Pages".
  linkedFrom: string | null;
  onToggle(pageId: string): void;
  onOpen(pageId: string): void;
  onRenameStart(pageId: string): void;
  onRenameEnd(pageId: string, title: string | null): void;
  // `pointer`: where a right click was; null for the button.
  onMenu(pageId: string, pointer: MenuPosition | null, button: HTMLButtonElement): void;
}

export const PageTreeRow = memo(function PageTreeRow(props: PageTreeRowProps) {
  const { pageId, title, storedTitle, icon, depth, expanded, active, renaming, linkedFrom } = props;
  const indent = { '--row-depth': depth - 1 } as CSSProperties;

  const actions = useRef<HTMLButtonElement>(null);

  const menuAtPointer = (event: MouseEvent<HTMLElement>) => {
    event.preventDefault();
    if (actions.current) props.onMenu(pageId, { top: event.clientY, left: event.clientX }, actions.current);
  };

  return (
    <li className={`page-row${active ? ' page-row--active' : ''}`} style={indent} onContextMenu={menuAtPointer}>
      {expanded === null ? (
        <span className="page-row__fold" aria-hidden="true" />
      ) : (
        <button
          type="button"
          className="page-row__fold"
          aria-label={`${expanded ? 'Collapse' : 'Expand'} ${title}`}
          aria-expanded={expanded}
          onClick={() => props.onToggle(pageId)}
        >
          <span className="page-row__chevron" aria-hidden="true" />
        </button>
      )}
      {renaming ? (
        <PageTitleField title={storedTitle} onEnd={(text) => props.onRenameEnd(pageId, text)} />
      ) : (
        <button
          type="button"
          className="page-row__open"
          aria-current={active ? 'page' : undefined}
          onClick={() => props.onOpen(pageId)}
          onDoubleClick={() => props.onRenameStart(pageId)}
        >
          <span className="page-row__icon" aria-hidden="true">
            {icon ?? '📄'}
          </span>
          <span className="page-row__label">{title}</span>
          {linkedFrom !== null && (
            <span className="page-row__from" title={`Linked from ${linkedFrom}`}>
              from {linkedFrom}
            </span>
          )}
        </button>
      )}
      <button
        ref={actions}
        type="button"
        className="page-row__actions"
        aria-label={`Actions for ${title}`}
        aria-haspopup="menu"
        title="Page actions"
        onClick={(event) => props.onMenu(pageId, null, event.currentTarget)}
      >
        <span aria-hidden="true">⋯</span>
      </button>
    </li>
  );
});

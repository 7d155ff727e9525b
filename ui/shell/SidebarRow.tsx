// One row of the sidebar: an optional fold toggle (or the room of one), the
// button that opens the row's view, the count when it is not zero, and what
// the caller puts after it (a project's "…" button). The row's icon and
// label are the caller's; depth indents it; `rowProps` go on the row itself
// (a right click, a drag's press and its drop marks).
import type { CSSProperties, HTMLAttributes, ReactNode } from 'react';

export interface RowFold {
  readonly expanded: boolean;
  toggle(): void;
}

export interface SidebarRowProps {
  // The name the fold toggle's label ends in.
  name: string;
  icon: ReactNode;
  label: ReactNode;
  depth?: number;
  count?: number;
  active?: boolean;
  // undefined: the row never folds and keeps no room for a toggle.
  fold?: RowFold | null;
  trailing?: ReactNode;
  rowProps?: HTMLAttributes<HTMLLIElement> & { readonly [data: `data-${string}`]: string | undefined };
  onOpen(): void;
}

export function SidebarRow(props: SidebarRowProps) {
  const { name, icon, label, depth = 1, count = 0, active = false, fold, trailing, rowProps, onOpen } = props;
  const indent = { '--row-depth': depth - 1 } as CSSProperties;
  return (
    <li {...rowProps} className={`sidebar-row${rowProps?.className ? ` ${rowProps.className}` : ''}`} style={indent}>
      {fold === undefined ? null : fold === null ? (
        <span className="sidebar-row__fold" aria-hidden="true" />
      ) : (
        <button
          type="button"
          className="sidebar-row__fold"
          aria-label={`${fold.expanded ? 'Collapse' : 'Expand'} ${name}`}
          aria-expanded={fold.expanded}
          onClick={fold.toggle}
        >
          <span className="sidebar-row__chevron" aria-hidden="true" />
        </button>
      )}
      <button
        type="button"
        className="sidebar-row__open"
        aria-current={active ? 'page' : undefined}
        onClick={onOpen}
      >
        <span className="sidebar-row__icon" aria-hidden="true">
          {icon}
        </span>
        <span className="sidebar-row__label">{label}</span>
        {count > 0 && <span className="sidebar-row__count">{count}</span>}
      </button>
      {trailing}
    </li>
  );
}

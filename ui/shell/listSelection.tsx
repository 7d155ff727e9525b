// The selection in the view's task list, held by the window so that its
// keys can move it: the selected index (0 on every visit) and the rows the
// selection moves over, which the list shown reports.
import { createContext, useContext, useLayoutEffect, useMemo, useState, type ReactNode } from 'react';

export interface ListSelection {
  readonly index: number;
  readonly visible: readonly string[];
  select(index: number): void;
  show(visible: readonly string[]): void;
}

const ListSelectionContext = createContext<ListSelection | null>(null);

const kNoRows: readonly string[] = [];

// `visit` names the view's visit: a new one starts on the first row.
export function ListSelectionProvider({ visit, children }: { visit: number; children: ReactNode }) {
  const [index, select] = useState(0);
  const [visible, show] = useState(kNoRows);
  useLayoutEffect(() => select(0), [visit]);
  const selection = useMemo(() => ({ index, visible, select, show }), [index, visible]);
  return <ListSelectionContext.Provider value={selection}>{children}</ListSelectionContext.Provider>;
}

export function useListSelection(): ListSelection {
  const selection = useContext(ListSelectionContext);
  if (selection === null) throw new Error('useListSelection must be used inside the main window');
  return selection;
}

// Reports `visible` as the rows of the list shown while the caller is mounted.
export function useShownRows(visible: readonly string[]): void {
  const { show } = useListSelection();
  useLayoutEffect(() => {
    show(visible);
    return () => show(kNoRows);
  }, [show, visible]);
}

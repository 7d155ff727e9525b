// The lines a task view shows around its list: "Loading…" while the store
// is not ready, the empty state of a view without any task, and the hint
// line with the list's keys below a list.

export function Loading() {
  return <p className="view-note">Loading…</p>;
}

export function EmptyState() {
  return (
    <div className="empty-state">
      <p className="empty-state__title">All clear here</p>
      <p className="empty-state__line">Enjoy the quiet, or press q to jot something down.</p>
    </div>
  );
}

export function HintLine() {
  return (
    <p className="hint-line">
      <kbd>q</kbd> add · <kbd>j/k</kbd> move · <kbd>e</kbd> edit · <kbd>x</kbd> complete · <kbd>Esc</kbd> close
    </p>
  );
}

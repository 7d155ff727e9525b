// ViewRef: what the main area shows. The fixed views carry no id; a project
// or a page carries the id of its subject.

export type ViewRef =
  | { readonly kind: 'inbox' }
  | { readonly kind: 'today' }
  | { readonly kind: 'upcoming' }
  | { readonly kind: 'project'; readonly id: string }
  | { readonly kind: 'page'; readonly id: string };

export type ViewKind = ViewRef['kind'];

export const kInboxView: ViewRef = { kind: 'inbox' };
export const kTodayView: ViewRef = { kind: 'today' };
export const kUpcomingView: ViewRef = { kind: 'upcoming' };

export const projectView = (id: string): ViewRef => ({ kind: 'project', id });
export const pageView = (id: string): ViewRef => ({ kind: 'page', id });

// Equal kinds, and, where the first names a subject, the same subject.
export function sameView(a: ViewRef, b: ViewRef): boolean {
  if (a.kind !== b.kind) return false;
  if (!('id' in a)) return true;
  return 'id' in b && a.id === b.id;
}

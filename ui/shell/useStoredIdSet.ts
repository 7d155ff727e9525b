// A set of ids kept in the preferences (folded projects, collapsed pages):
// read once, and stored again on every change.
import { useCallback, useState } from 'react';

import { devicePreferences, type Preferences } from './preferences';

type IdSetKey = Parameters<Preferences['idSet']>[0];

export interface StoredIdSet {
  readonly ids: ReadonlySet<string>;
  toggle(id: string): void;
  // Stores the set when it differs from the one held.
  replace(ids: ReadonlySet<string>): void;
}

const sameIds = (a: ReadonlySet<string>, b: ReadonlySet<string>) => a.size === b.size && [...a].every((id) => b.has(id));

export function useStoredIdSet(key: IdSetKey, preferences: Preferences = devicePreferences): StoredIdSet {
  const [ids, setIds] = useState(() => preferences.idSet(key));

  const replace = useCallback(
    (next: ReadonlySet<string>) =>
      setIds((held) => {
        if (sameIds(held, next)) return held;
        preferences.setIdSet(key, next);
        return next;
      }),
    [key, preferences],
  );

  const toggle = useCallback(
    (id: string) =>
      setIds((held) => {
        const next = new Set(held);
        if (!next.delete(id)) next.add(id);
        preferences.setIdSet(key, next);
        return next;
      }),
    [key, preferences],
  );

  return { ids, toggle, replace };
}

// The UI's one SaveGuard, for the editors that register with it and the
// shell that navigates through it.
import { createContext, useContext, type ReactNode } from 'react';

import { SaveGuard } from './saveGuard';

const SaveGuardContext = createContext<SaveGuard | null>(null);

export function SaveGuardProvider({ guard, children }: { guard: SaveGuard; children: ReactNode }) {
  return <SaveGuardContext.Provider value={guard}>{children}</SaveGuardContext.Provider>;
}

export function useSaveGuard(): SaveGuard {
  const guard = useContext(SaveGuardContext);
  if (guard === null) throw new Error('useSaveGuard needs a SaveGuardProvider');
  return guard;
}

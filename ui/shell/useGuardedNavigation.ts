// Navigation as the views get it: going to another view or stepping through
// the history first passes the SaveGuard, so edits whose save failed are not
// dropped without asking. Going to the view already shown starts it afresh
// at once: nothing is left behind.
import { useMemo } from 'react';

import type { SaveGuard } from './saveGuard';
import type { NavigationControls } from './useNavigationState';
import { sameView, type ViewRef } from './viewRef';

export function useGuardedNavigation(
  navigation: NavigationControls,
  shown: ViewRef,
  guard: SaveGuard,
): NavigationControls {
  const { go, step } = navigation;
  const guardedGo = useMemo(
    () => (view: ViewRef) => (sameView(view, shown) ? go(view) : guard.leave(() => go(view))),
    [go, guard, shown],
  );
  const guardedStep = useMemo(
    () => (direction: Parameters<typeof step>[0]) => guard.leave(() => step(direction)),
    [guard, step],
  );
  return useMemo(() => ({ ...navigation, go: guardedGo, step: guardedStep }), [navigation, guardedGo, guardedStep]);
}

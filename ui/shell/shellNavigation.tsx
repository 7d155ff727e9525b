// The shell's navigation, lent to every view inside the main window through
// React context: the view shown, going to a view, stepping through the
// history, and the request to focus the quick-add field.
import { createContext, useContext, useEffect, useRef, type ReactNode } from 'react';

import type { NavigationControls } from './useNavigationState';

const NavigationContext = createContext<NavigationControls | null>(null);

export function NavigationProvider({ controls, children }: { controls: NavigationControls; children: ReactNode }) {
  return <NavigationContext.Provider value={controls}>{children}</NavigationContext.Provider>;
}

export function useShellNavigation(): NavigationControls {
  const controls = useContext(NavigationContext);
  if (!controls) throw new Error('useShellNavigation must be used inside the main window');
  return controls;
}

// Runs `focus` whenever the quick-add field is asked for during this visit:
// for the view that holds the field (or the Today and Upcoming add rows).
export function useQuickAddRequest(focus: () => void): void {
  const { quickAddRequest, visit } = useShellNavigation();
  // Only a new request asks again; a new `focus` function does not.
  const focusRef = useRef(focus);
  focusRef.current = focus;
  useEffect(() => {
    if (quickAddRequest?.visit === visit) focusRef.current();
  }, [quickAddRequest, visit]);
}

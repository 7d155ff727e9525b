// The sidebar's width for the life of the window: read from the
// preferences once, published on the document root whenever it changes,
// and held to the window's cap when the window is resized (that is not
// stored, so widening the window again keeps the narrower width).
import { useCallback, useEffect, useLayoutEffect, useState } from 'react';

import { devicePreferences, type Preferences } from './preferences';
import { clampSidebarWidth, publishSidebarWidth, sidebarCap } from './sidebarWidth';

export interface SidebarWidth {
  readonly width: number;
  // The widest it may be in the window as it is now.
  readonly cap: number;
  // Shows a width, clamped to the window; `store` keeps it for the next start.
  setWidth(width: number, store: boolean): void;
}

// The stored width, clamped to the window and published; run at start-up
// before the first frame.
export function applyStoredSidebarWidth(preferences: Preferences = devicePreferences): number {
  const width = clampSidebarWidth(preferences.sidebarWidth(), window.innerWidth);
  publishSidebarWidth(document.documentElement, width);
  return width;
}

export function useSidebarWidth(preferences: Preferences = devicePreferences): SidebarWidth {
  const [width, setShownWidth] = useState(() => clampSidebarWidth(preferences.sidebarWidth(), window.innerWidth));
  const [cap, setCap] = useState(() => sidebarCap(window.innerWidth));

  useLayoutEffect(() => publishSidebarWidth(document.documentElement, width), [width]);

  useEffect(() => {
    const onResize = () => {
      setCap(sidebarCap(window.innerWidth));
      setShownWidth((shown) => clampSidebarWidth(shown, window.innerWidth));
    };
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, []);

  const setWidth = useCallback(
    (next: number, store: boolean) => {
      const clamped = clampSidebarWidth(next, window.innerWidth);
      setShownWidth(clamped);
      if (store) preferences.setSidebarWidth(clamped);
    },
    [preferences],
  );

  return { width, cap, setWidth };
}

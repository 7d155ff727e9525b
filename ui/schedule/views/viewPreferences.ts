// The task lists' preferences: whether the Completed group is collapsed,
// kept on the device (one setting for every view; read once when the view
// opens, stored at every change), and the number of completed rows shown,
// which starts again at one page in each view.
import { useCallback, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import { devicePreferences } from '../../shell/preferences';
import { taskViewConstants } from '../taskViews';

export function useCompletedCollapsed(): [boolean, () => void] {
  const [collapsed, setCollapsed] = useState(() => devicePreferences.completedCollapsed());
  const toggle = useCallback(() => {
    setCollapsed((current) => {
      devicePreferences.setCompletedCollapsed(!current);
      return !current;
    });
  }, []);
  return [collapsed, toggle];
}

// How many completed rows show, and the function that shows a page more.
export function useCompletedShown(): [number, () => void] {
  const engine = useEngine();
  const [pageSize] = useState(() => taskViewConstants(engine).completedPageSize);
  const [shown, setShown] = useState(pageSize);
  const showMore = useCallback(() => setShown((current) => current + pageSize), [pageSize]);
  return [shown, showMore];
}

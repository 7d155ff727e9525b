// Logs the first painted frame once the component using it has mounted.
import { useEffect } from 'react';

import { logFirstFrame } from './startupLog';

export function useFirstFrameMark(): void {
  useEffect(() => {
    const frame = requestAnimationFrame(logFirstFrame);
    return () => cancelAnimationFrame(frame);
  }, []);
}

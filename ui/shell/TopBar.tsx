// The main area's top bar, which drags the window: the Back and Forward
// buttons and the breadcrumb. A button with nowhere to go is marked
// disabled for assistive technology and does nothing when pressed, but
// stays focusable.
import { Breadcrumb } from './Breadcrumb';
import type { Direction } from './navigationHistory';
import { useShellNavigation } from './shellNavigation';
import type { ViewRef } from './viewRef';

export function TopBar({ shown }: { shown: ViewRef }) {
  const { canGoBack, canGoForward, step, go } = useShellNavigation();
  const arrow = (direction: Direction, label: string, available: boolean) => (
    <button
      type="button"
      className="top-bar__arrow"
      aria-label={label}
      title={label}
      aria-disabled={!available}
      data-drag-region="false"
      onClick={() => available && step(direction)}
    >
      <span className={`top-bar__arrow-glyph top-bar__arrow-glyph--${direction < 0 ? 'back' : 'forward'}`} aria-hidden="true" />
    </button>
  );
  return (
    <div className="top-bar" data-drag-region="deep">
      {arrow(-1, 'Back', canGoBack)}
      {arrow(1, 'Forward', canGoForward)}
      <Breadcrumb shown={shown} go={go} />
    </div>
  );
}

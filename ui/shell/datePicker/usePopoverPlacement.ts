// Where the open popup stands, kept fitting in the window: it starts far off
// screen so that it can be measured unseen, then goes where placePopover
// says for its trigger and its full height. It is placed again when the
// window is resized, on any scroll (of the page or of a list holding the
// trigger), and when its content or its trigger changes size (a composer's
// chip grows with the label of the due being picked).
import { useLayoutEffect, useState, type RefObject } from 'react';

import { useEngine } from '../../core/engineContext';
import { placePopover, type PopoverPosition } from '../dueEditing';

const kUnmeasured: PopoverPosition = { top: -10000, left: -10000 };

export function usePopoverPlacement(
  trigger: RefObject<HTMLElement | null>,
  popup: RefObject<HTMLElement | null>,
  content: RefObject<HTMLElement | null>,
): PopoverPosition {
  const engine = useEngine();
  const [position, setPosition] = useState(kUnmeasured);

  useLayoutEffect(() => {
    const place = () => {
      const box = popup.current;
      const anchor = trigger.current;
      if (!box || !anchor) return;
      const { top, left, right, bottom } = anchor.getBoundingClientRect();
      // The full height, as if nothing were cut off by a maximum height.
      const height = box.scrollHeight + box.offsetHeight - box.clientHeight;
      const size = { width: box.offsetWidth, height, windowWidth: window.innerWidth, windowHeight: window.innerHeight };
      const next = placePopover(engine, { top, left, right, bottom }, size);
      setPosition((current) =>
        current.top === next.top && current.left === next.left && current.maxHeight === next.maxHeight ? current : next,
      );
    };
    place();
    window.addEventListener('resize', place);
    window.addEventListener('scroll', place, true);
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(place);
    for (const element of [content.current, trigger.current]) if (element) observer?.observe(element);
    return () => {
      window.removeEventListener('resize', place);
      window.removeEventListener('scroll', place, true);
      observer?.disconnect();
    };
  }, [engine, trigger, popup, content]);

  return position;
}

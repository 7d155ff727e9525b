// The ways an open popup goes away by itself: a press outside both the popup
// and its trigger, and Escape pressed elsewhere in the window. That Escape is
// caught before every other handler (a dialog around the trigger would
// otherwise close too) and gives focus back to the trigger; Escape inside
// the popup is the popup's own key.
import { useEffect, type RefObject } from 'react';

export function usePopupDismissal(
  popup: RefObject<HTMLElement | null>,
  trigger: RefObject<HTMLElement | null>,
  close: (returnFocus: boolean) => void,
): void {
  useEffect(() => {
    const outside = (target: EventTarget | null) =>
      !(target instanceof Node) || (!popup.current?.contains(target) && !trigger.current?.contains(target));
    const onPress = (event: PointerEvent) => {
      if (outside(event.target)) close(false);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      if (event.target instanceof Node && popup.current?.contains(event.target)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      close(true);
    };
    document.addEventListener('pointerdown', onPress, true);
    window.addEventListener('keydown', onKeyDown, true);
    return () => {
      document.removeEventListener('pointerdown', onPress, true);
      window.removeEventListener('keydown', onKeyDown, true);
    };
  }, [popup, trigger, close]);
}

// Whether the pointer press being handled began while one of the dialog's
// popups (the date picker, the page-link picker) was open. The popups close
// themselves on a press outside, so by the time the backdrop hears of the
// press they may already be gone; the answer is taken first, in the capture
// phase on the window, and forgotten once the press has been handled.
import { useEffect, useRef } from 'react';

export function usePressWhilePopupOpen(popupOpen: () => boolean): () => boolean {
  const pressed = useRef(false);
  const open = useRef(popupOpen);
  open.current = popupOpen;
  useEffect(() => {
    const begin = () => {
      pressed.current = open.current();
    };
    const end = () => {
      pressed.current = false;
    };
    window.addEventListener('pointerdown', begin, true);
    window.addEventListener('pointerdown', end);
    return () => {
      window.removeEventListener('pointerdown', begin, true);
      window.removeEventListener('pointerdown', end);
    };
  }, []);
  return () => pressed.current;
}

// No link ever navigates the web view itself: every click or middle click
// on an anchor with an href is caught before anything else sees it and its
// navigation prevented; a primary click then opens the link the app's way.
// The description editor follows links itself (Ctrl+click), so its anchors
// are left to it.
import { useEffect, useRef } from 'react';

import type { OpenLink } from './linkOpening';

export const kDescriptionEditorMark = 'data-description-editor';

function anchorOf(target: EventTarget | null): HTMLAnchorElement | null {
  if (!(target instanceof Element)) return null;
  const anchor = target.closest('a');
  return anchor !== null && anchor.hasAttribute('href') ? anchor : null;
}

export function useLinkInterception(openLink: OpenLink): void {
  const openRef = useRef(openLink);
  openRef.current = openLink;
  useEffect(() => {
    const onClick = (event: MouseEvent) => {
      const anchor = anchorOf(event.target);
      if (anchor === null) return;
      event.preventDefault();
      if (event.type !== 'click' || event.button !== 0) return;
      if (anchor.closest(`[${kDescriptionEditorMark}]`) !== null) return;
      openRef.current(anchor.getAttribute('href') ?? '');
    };
    document.addEventListener('click', onClick, true);
    document.addEventListener('auxclick', onClick, true);
    return () => {
      document.removeEventListener('click', onClick, true);
      document.removeEventListener('auxclick', onClick, true);
    };
  }, []);
}

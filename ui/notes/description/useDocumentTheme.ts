// Light or dark, as the window shows itself: the root's `data-theme` when
// the user chose one, else the system setting; follows either as it changes.
import { useSyncExternalStore } from 'react';

export type Theme = 'light' | 'dark';

const kDarkQuery = '(prefers-color-scheme: dark)';

function currentTheme(): Theme {
  const chosen = document.documentElement.getAttribute('data-theme');
  if (chosen === 'light' || chosen === 'dark') return chosen;
  return window.matchMedia(kDarkQuery).matches ? 'dark' : 'light';
}

function subscribe(onChange: () => void): () => void {
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ['data-theme'] });
  const query = window.matchMedia(kDarkQuery);
  query.addEventListener('change', onChange);
  return () => {
    observer.disconnect();
    query.removeEventListener('change', onChange);
  };
}

export const useDocumentTheme = () => useSyncExternalStore(subscribe, currentTheme);

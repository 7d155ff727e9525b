// @vitest-environment jsdom
// The devhost key's way from the page URL into session storage.
import { afterEach, describe, expect, it } from 'vitest';

import { kDevhostKeyStorage, takeDevhostKey } from './hostBridge';

afterEach(() => {
  sessionStorage.clear();
  history.replaceState(null, '', '/');
});

describe('takeDevhostKey', () => {
  it('takes the key from the URL, keeps it for a reload and removes it from the address', () => {
    history.replaceState(null, '', '/?key=9f3a&view=today#top');
    expect(takeDevhostKey(window)).toBe('9f3a');
    expect(location.search).toBe('?view=today');
    expect(location.hash).toBe('#top');
    expect(sessionStorage.getItem(kDevhostKeyStorage)).toBe('9f3a');
    // After a reload the URL has no key; the stored one is used.
    expect(takeDevhostKey(window)).toBe('9f3a');
  });

  it('prefers a new key in the URL over a stored one', () => {
    sessionStorage.setItem(kDevhostKeyStorage, 'old');
    history.replaceState(null, '', '/?key=new');
    expect(takeDevhostKey(window)).toBe('new');
    expect(sessionStorage.getItem(kDevhostKeyStorage)).toBe('new');
  });

  it('finds no key when neither the URL nor the session has one', () => {
    expect(takeDevhostKey(window)).toBeNull();
  });
});

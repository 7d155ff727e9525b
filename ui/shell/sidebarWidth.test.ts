// The sidebar width's arithmetic: stored texts, the window's cap and the
// resize handle's keys.
import { describe, expect, it } from 'vitest';

import { clampSidebarWidth, readSidebarWidth, sidebarCap, widthAfterKey } from './sidebarWidth';

describe('the sidebar width', () => {
  it.each<[string | null, number]>([
    [null, 250],
    ['', 250],
    ['  ', 250],
    ['abc', 250],
    ['219', 250],
    ['421', 250],
    ['Infinity', 250],
    ['300.6', 301],
    ['220', 220],
    ['420', 420],
  ])('reads the stored text %o as %i', (text, width) => expect(readSidebarWidth(text)).toBe(width));

  it('caps it at 45 % of the window, held between 220 and 420', () => {
    expect(sidebarCap(400)).toBe(220);
    expect(sidebarCap(800)).toBe(360);
    expect(sidebarCap(1000)).toBe(420);
    expect(sidebarCap(null)).toBe(420);
    expect(clampSidebarWidth(400, 400)).toBe(220);
    expect(clampSidebarWidth(300.4, 1000)).toBe(300);
    expect(clampSidebarWidth(Number.NaN, 1000)).toBe(250);
  });

  it.each<[string, boolean, number, number | null, number | null]>([
    ['ArrowRight', false, 300, 1200, 316],
    ['ArrowLeft', true, 300, 1200, 252],
    ['ArrowRight', true, 400, 1200, 420],
    ['ArrowLeft', false, 230, 1200, 220],
    ['ArrowRight', false, 350, 800, 360],
    ['Home', false, 350, 1200, 220],
    ['End', false, 250, 800, 360],
    ['Enter', false, 400, 1200, 250],
    ['Enter', false, 220, 400, 220],
    ['a', false, 300, 1200, null],
    ['ArrowUp', false, 300, 1200, null],
  ])('%s (shift %s) from %i in a window of %i gives %o', (key, shift, width, windowWidth, next) =>
    expect(widthAfterKey(key, shift, width, windowWidth)).toBe(next),
  );
});

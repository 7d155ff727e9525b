// Where the chip menus and the add card go: below, above, or scrolling on
// the roomier side for a menu; beside the preview block or centred on the
// main area for the card; always 8 px inside a 1000 × 600 window.
import { describe, expect, it } from 'vitest';

import { placeAddCard, placeChipMenu } from './floatingPlacement';

const kWindow = { windowWidth: 1000, windowHeight: 600 };
const rect = (top: number, left: number, bottom: number, right: number) => ({ top, left, bottom, right });

describe('placeChipMenu', () => {
  it.each([
    ['below the chip', rect(100, 200, 124, 280), 200, { top: 130, left: 200 }],
    ['above when below is short', rect(450, 200, 474, 280), 200, { top: 244, left: 200 }],
    ['held inside the right edge', rect(100, 900, 124, 980), 200, { top: 130, left: 832 }],
    ['scrolling below when that side is roomier', rect(200, 200, 224, 280), 500, { top: 230, left: 200, maxHeight: 362 }],
    ['scrolling from the top margin above', rect(400, 200, 424, 280), 500, { top: 8, left: 200, maxHeight: 386 }],
  ])('%s', (_, chip, height, want) => {
    expect(placeChipMenu(chip, { width: 160, height }, kWindow)).toEqual(want);
  });
});

describe('placeAddCard', () => {
  const mainArea = rect(0, 250, 600, 1000);
  it.each([
    ['centred on the main area, 96 px down', null, { top: 96, left: 385 }],
    ['6 px under the preview, 12 px in', rect(100, 400, 160, 700), { top: 166, left: 412 }],
    ['above the preview when below is short', rect(450, 400, 560, 700), { top: 244, left: 412 }],
    ['held within the window when neither fits', rect(150, 400, 500, 700), { top: 392, left: 412 }],
  ])('%s', (_, preview, want) => {
    expect(placeAddCard({ preview, mainArea }, { width: 480, height: 200 }, kWindow)).toEqual(want);
  });
});

// The colour palette of projects, in palette order, as the engine lists
// it: each key with its name and its light and dark swatches.
import type { Engine } from '../core/engine';

export interface PaletteColour {
  readonly key: string;
  readonly name: string;
  readonly light: string;
  readonly dark: string;
}

export const palette = (engine: Engine) => engine.call<PaletteColour[]>('palette');

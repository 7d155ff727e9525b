// A round swatch of a mark colour, light or dark by the scheme in force.
import type { CSSProperties } from 'react';

export function ColourDot({ light, dark }: { light: string; dark: string }) {
  const style = { '--mark-light': light, '--mark-dark': dark } as CSSProperties;
  return <span className="colour-dot" style={style} aria-hidden="true" />;
}

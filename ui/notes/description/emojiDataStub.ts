// Stands in for the editor kit's emoji data, which the build leaves out:
// the emoji picker is off, so nothing asks for it.
export function loadFrimousseData(): never {
  throw new Error('The emoji picker is not part of this build');
}

export const searchEmojis = () => [];

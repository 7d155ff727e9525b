// The keys that step through the view history: Ctrl+[ and Ctrl+] (Cmd on a
// Mac), and Alt with the Left and Right arrows (not on a Mac). They act only
// when the user is not typing, no dialog is open and nothing is dragged; a
// held key's repeats do nothing.
import type { Direction } from './navigationHistory';
import type { PlatformMark } from './platformMark';

export interface NavigationKeyEvent {
  readonly key: string;
  readonly repeat: boolean;
  readonly ctrlKey: boolean;
  readonly altKey: boolean;
  readonly metaKey: boolean;
}

export interface NavigationKeyContext {
  readonly platform: PlatformMark;
  readonly typing: boolean;
  readonly dialogOpen: boolean;
  readonly dragging: boolean;
}

function bracketDirection(key: string): Direction | null {
  if (key === '[') return -1;
  if (key === ']') return 1;
  return null;
}

function arrowDirection(key: string): Direction | null {
  if (key === 'ArrowLeft') return -1;
  if (key === 'ArrowRight') return 1;
  return null;
}

function directionOfKeys(event: NavigationKeyEvent, platform: PlatformMark): Direction | null {
  const { ctrlKey: ctrl, altKey: alt, metaKey: meta } = event;
  if (platform === 'mac') return meta && !ctrl && !alt ? bracketDirection(event.key) : null;
  if (ctrl && !alt && !meta) return bracketDirection(event.key);
  if (alt && !ctrl && !meta) return arrowDirection(event.key);
  return null;
}

export function navigationDirectionFor(event: NavigationKeyEvent, context: NavigationKeyContext): Direction | null {
  if (event.repeat || context.dragging || context.typing || context.dialogOpen) return null;
  return directionOfKeys(event, context.platform);
}

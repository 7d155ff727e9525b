// Copying a page's link: the clipboard's write-text operation, or, where
// the web view refuses it, the document's copy command on a hidden text
// area (focus goes back to where it was). The notice says which way it went.
import type { Engine } from '../core/engine';
import { makeLink } from './pageTree';

export const kLinkCopied = 'Link copied';
export const kCopyFailed = 'Could not copy the link';

function copyWithCommand(text: string): boolean {
  const focused = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  const area = document.createElement('textarea');
  area.value = text;
  area.readOnly = true;
  area.setAttribute('aria-hidden', 'true');
  area.style.cssText = 'position:fixed;top:0;left:0;opacity:0;pointer-events:none;';
  document.body.append(area);
  area.select();
  let copied = false;
  try {
    copied = document.execCommand('copy');
  } catch {
    copied = false;
  }
  area.remove();
  focused?.focus();
  return copied;
}

export async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return copyWithCommand(text);
  }
}

export async function copyPageLink(engine: Engine, pageId: string, notify: (text: string) => void): Promise<void> {
  notify((await copyText(makeLink(engine, pageId))) ? kLinkCopied : kCopyFailed);
}

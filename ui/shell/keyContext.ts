// What the window's key handling needs to know about the moment of a key
// press: whether the user is typing, and whether a drag is under way.

const kDragClasses = ['timeline-dragging', 'project-dragging', 'sidebar-resizing'];

// Focus in a field, a select or editable content, or inside an element
// that keeps single-key shortcuts out.
export function isTyping(element: Element | null): boolean {
  if (!element) return false;
  if (element.closest('[data-no-shortcuts]')) return true;
  const tag = element.tagName;
  if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT') return true;
  return element instanceof HTMLElement && element.isContentEditable;
}

export function isDragging(body: HTMLElement): boolean {
  return kDragClasses.some((name) => body.classList.contains(name));
}

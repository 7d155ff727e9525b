// host/shell/page_hooks.js
//
// Injected by the window shell into the UI document before the page's own
// scripts. It posts to the same command bridge as the page, so it is bound
// by the same capability.
//
// Link clicks: a primary click without Meta or Alt that the page did not
// handle, on a link whose target is _blank or that is clicked with Ctrl or
// Shift, with an http, https, mailto or tel URL, opens in the system's
// default handler instead of the web view. Everything else is the page's.
//
// Drag regions: data-drag-region on an element makes that element (value
// "" or "self") or its whole subtree (value "deep") move the window when
// pressed with the primary button, except descendants marked
// data-drag-region="false"; a double click toggles maximised.
(() => {
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.wrenfield;
  if (!handler) return;
  const send = (cmd, args) => handler.postMessage(JSON.stringify({ cmd, args: args || {} })).catch(() => {});
  const openable = /^(https?|mailto|tel):/i;

  document.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!link || !link.href) return;
    const external = link.target === '_blank' || event.ctrlKey || event.shiftKey;
    if (!external || !openable.test(link.href)) return;
    event.preventDefault();
    send('opener.open_url', { url: link.href });
  });

  const inDragRegion = (target) => {
    for (let node = target, self = true; node && node.nodeType === 1; node = node.parentElement, self = false) {
      const mark = node.getAttribute('data-drag-region');
      if (mark === null) continue;
      if (mark === 'false') return false;
      return self || mark === 'deep';
    }
    return false;
  };

  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !inDragRegion(event.target)) return;
    event.preventDefault();
    send(event.detail === 2 ? 'window.toggle_maximize' : 'window.start_dragging');
  });
})();

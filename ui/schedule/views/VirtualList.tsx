// VirtualList: a long list of which only the part in view is in the
// document, so a list of 100,000 tasks costs what the few rows on screen
// cost. It scrolls with the nearest scrolling ancestor (the main area), or
// with the window when no ancestor scrolls; each drawn item is measured, so
// items of any height line up.
//
// Items are drawn by key: an item that stays keeps its element, and a row
// memoised by its record draws again only when the record changes. The
// list is one ARIA list; its items tell their place in the whole list, since
// most of them are not in the document.
import {
  useImperativeHandle,
  useLayoutEffect,
  useRef,
  useState,
  type ReactNode,
  type Ref,
  type RefObject,
} from 'react';
import {
  observeWindowOffset,
  observeWindowRect,
  useVirtualizer,
  useWindowVirtualizer,
  windowScroll,
  type Virtualizer,
} from '@tanstack/react-virtual';

// What a view may ask of its list: to bring an item, or the start, into view.
export interface VirtualListHandle {
  scrollToKey(key: string, smooth: boolean): void;
  scrollToStart(smooth: boolean): void;
}

export interface VirtualListProps<T> {
  items: readonly T[];
  itemKey(item: T): string;
  renderItem(item: T): ReactNode;
  // The list's accessible name.
  label: string;
  // Room kept above an item scrolled to, for what is pinned over the list.
  scrollPaddingStart?: number;
  ref?: Ref<VirtualListHandle>;
}

// A first guess of an item's height before it is measured: one task row.
const kEstimatedItemPx = 44;
const kOverscanItems = 8;

// The element the list scrolls in; null for the window.
type Scroller = HTMLElement | null;

function scrollingAncestor(element: HTMLElement): Scroller {
  for (let node = element.parentElement; node && node !== document.body; node = node.parentElement) {
    const { overflowY } = getComputedStyle(node);
    if (overflowY === 'auto' || overflowY === 'scroll') return node;
  }
  return null;
}

// Where the list starts within the scroller's content.
function offsetWithin(list: HTMLElement, scroller: Scroller): number {
  const top = list.getBoundingClientRect().top;
  if (!scroller) return top + window.scrollY;
  return top - scroller.getBoundingClientRect().top + scroller.scrollTop;
}

export function VirtualList<T>(props: VirtualListProps<T>) {
  const probe = useRef<HTMLDivElement>(null);
  const [scroller, setScroller] = useState<Scroller | undefined>(undefined);
  useLayoutEffect(() => setScroller(scrollingAncestor(probe.current!)), []);
  if (scroller === undefined) return <div ref={probe} />;
  return scroller ? <ElementScrolledList {...props} scroller={scroller} /> : <WindowScrolledList {...props} />;
}

function ElementScrolledList<T>(props: VirtualListProps<T> & { scroller: HTMLElement }) {
  const list = useRef<HTMLDivElement>(null);
  const scrollMargin = useScrollMargin(list, props.scroller);
  const virtualizer = useVirtualizer<HTMLElement, HTMLDivElement>({
    ...virtualizerOptions(props, scrollMargin),
    getScrollElement: () => props.scroller,
  });
  return <ListBody {...props} listRef={list} virtualizer={virtualizer} scrollMargin={scrollMargin} />;
}

function WindowScrolledList<T>(props: VirtualListProps<T>) {
  const list = useRef<HTMLDivElement>(null);
  const scrollMargin = useScrollMargin(list, null);
  const virtualizer = useWindowVirtualizer<HTMLDivElement>({
    ...virtualizerOptions(props, scrollMargin),
    observeElementRect: observeWindowRect,
    observeElementOffset: observeWindowOffset,
    scrollToFn: windowScroll,
  });
  return <ListBody {...props} listRef={list} virtualizer={virtualizer} scrollMargin={scrollMargin} />;
}

function virtualizerOptions<T>({ items, itemKey, scrollPaddingStart = 0 }: VirtualListProps<T>, scrollMargin: number) {
  return {
    count: items.length,
    estimateSize: () => kEstimatedItemPx,
    getItemKey: (index: number) => itemKey(items[index]!),
    overscan: kOverscanItems,
    scrollMargin,
    scrollPaddingStart,
  };
}

// The list's offset in its scroller, measured again after every render, for
// what stands above the list (fields, bars) may change height.
function useScrollMargin(list: RefObject<HTMLDivElement | null>, scroller: Scroller): number {
  const [margin, setMargin] = useState(0);
  useLayoutEffect(() => {
    if (!list.current) return;
    const measured = Math.round(offsetWithin(list.current, scroller));
    if (measured !== margin) setMargin(measured);
  });
  return margin;
}

interface ListBodyProps<T> extends VirtualListProps<T> {
  listRef: RefObject<HTMLDivElement | null>;
  virtualizer: Virtualizer<HTMLElement, HTMLDivElement> | Virtualizer<Window, HTMLDivElement>;
  scrollMargin: number;
}

function ListBody<T>({ items, itemKey, renderItem, label, ref, listRef, virtualizer, scrollMargin }: ListBodyProps<T>) {
  useImperativeHandle(
    ref,
    () => ({
      scrollToKey(key, smooth) {
        const index = items.findIndex((item) => itemKey(item) === key);
        if (index >= 0) virtualizer.scrollToIndex(index, { align: 'start', behavior: smooth ? 'smooth' : 'auto' });
      },
      scrollToStart(smooth) {
        virtualizer.scrollToOffset(0, { behavior: smooth ? 'smooth' : 'auto' });
      },
    }),
    [items, itemKey, virtualizer],
  );
  return (
    <div
      ref={listRef}
      role="list"
      aria-label={label}
      className="virtual-list"
      style={{ height: virtualizer.getTotalSize() }}
    >
      {virtualizer.getVirtualItems().map((virtual) => (
        <div
          key={virtual.key}
          ref={virtualizer.measureElement}
          data-index={virtual.index}
          role="listitem"
          aria-setsize={items.length}
          aria-posinset={virtual.index + 1}
          className="virtual-list__item"
          style={{ transform: `translateY(${virtual.start - scrollMargin}px)` }}
        >
          {renderItem(items[virtual.index]!)}
        </div>
      ))}
    </div>
  );
}

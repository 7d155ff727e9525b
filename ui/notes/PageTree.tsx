// A page tree as the sidebar and a project's Notes tab show it: the rows of
// a place in flattened order, the page menu, inline renaming and the page
// dialogs. Where a page opens, how a new page is shown and what "Change
// icon" does are the caller's. A menu or dialog whose page leaves the tree
// or stops being live closes by itself.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { ActionMenu, type ActionMenuItem } from '../shell/ActionMenu';
import { ConfirmDialog } from '../shell/ConfirmDialog';
import { placeProjectMenu, type MenuPosition } from '../shell/projectTree';
import type { StoredIdSet } from '../shell/useStoredIdSet';
import { copyPageLink } from './copyPageLink';
import { LinkToProjectDialog } from './LinkToProjectDialog';
import { MovePageDialog } from './MovePageDialog';
import { MoveToProjectDialog } from './MoveToProjectDialog';
import { pageMenuGroups, type PageAction, type PageMenuPlace } from './pageMenuItems';
import {
  canAddSubPage,
  deletePageMessage,
  displayTitle,
  flattenTree,
  isPageLive,
  placeOfParent,
  treeOfPlace,
  type Place,
} from './pageTree';
import { PageTreeRow } from './PageTreeRow';
import '../styles/pageDialogs.css';
import '../styles/pageTree.css';

export interface PageTreeProps {
  place: Place;
  // Where the tree is shown: its menus differ.
  shownIn: 'sidebar' | 'notes';
  label: string;
  collapsed: StoredIdSet;
  activePage: string | null;
  onOpen(pageId: string): void;
  // A page just added (a sub-page from the menu), to be shown as new.
  onAdded(pageId: string): void;
  onChangeIcon(pageId: string): void;
}

interface OpenMenu {
  readonly pageId: string;
  // Where a right click opened it; null: under its button.
  readonly pointer: MenuPosition | null;
}

type OpenDialog =
  | { readonly kind: 'move' | 'link' | 'home'; readonly pageId: string }
  | { readonly kind: 'delete'; readonly pageId: string; readonly message: string };

interface Renaming {
  readonly pageId: string;
  // What was typed before the store refused it, else the stored title.
  readonly text: string;
}

// The place's page to add under `parentId`, then to show as new; a collapsed parent unfolds.
export function useAddPage(place: Place, collapsed: StoredIdSet, onAdded: (pageId: string) => void) {
  const engine = useEngine();
  const { addPage } = useTodoStore();
  return useCallback(
    async (parentId: string | null) => {
      const id = await addPage(placeOfParent(engine, parentId, place), '', { parentId });
      if (id === null) return;
      if (parentId !== null && collapsed.ids.has(parentId)) {
        const next = new Set(collapsed.ids);
        next.delete(parentId);
        collapsed.replace(next);
      }
      onAdded(id);
    },
    [engine, addPage, place, collapsed, onAdded],
  );
}

export function PageTree(props: PageTreeProps) {
  const { place, shownIn, label, collapsed, activePage, onOpen, onAdded, onChangeIcon } = props;
  const engine = useEngine();
  const { state, updatePage, unlinkPage, deletePage, notify } = useTodoStore();
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const [dialog, setDialog] = useState<OpenDialog | null>(null);
  const [renaming, setRenaming] = useState<Renaming | null>(null);
  // The "Page actions" button of the page whose menu is open.
  const menuOwner = useRef<HTMLElement | null>(null);
  const addPage = useAddPage(place, collapsed, onAdded);

  const rows = useMemo(() => flattenTree(engine, place, [...collapsed.ids]), [engine, state, place, collapsed.ids]);
  const inTree = useMemo(() => {
    const ids = new Set(treeOfPlace(engine, place).map((row) => row.page));
    return (pageId: string) => ids.has(pageId) && isPageLive(engine, pageId);
  }, [engine, state, place]);
  const linkedRoots = useMemo(() => new Set(rows.filter((row) => row.linked).map((row) => row.page)), [rows]);

  const shownMenu = menu && inTree(menu.pageId) ? menu : null;
  const shownDialog = dialog && inTree(dialog.pageId) ? dialog : null;
  useEffect(() => {
    if (menu && !shownMenu) setMenu(null);
    if (dialog && !shownDialog) setDialog(null);
  }, [menu, shownMenu, dialog, shownDialog]);

  // The button toggles its menu; a right click always opens it.
  const openMenu = useCallback((pageId: string, pointer: MenuPosition | null, button: HTMLButtonElement) => {
    setRenaming(null);
    setMenu((held) => {
      if (held && pointer === null && menuOwner.current === button) return null;
      menuOwner.current = button;
      return { pageId, pointer };
    });
  }, []);
  const closeMenu = useCallback(() => setMenu(null), []);
  const startRename = useCallback(
    (pageId: string) => setRenaming({ pageId, text: state.pages.get(pageId)?.title ?? '' }),
    [state],
  );
  const endRename = useCallback(
    async (pageId: string, title: string | null) => {
      setRenaming(null);
      if (title === null || title === state.pages.get(pageId)?.title) return;
      let refused = false;
      await updatePage(pageId, { title }, () => {
        refused = true;
        return false;
      });
      if (refused) setRenaming({ pageId, text: title });
    },
    [state, updatePage],
  );

  const act = (action: PageAction, pageId: string) => {
    switch (action) {
      case 'newSubPage':
        return void addPage(pageId);
      case 'rename':
        return startRename(pageId);
      case 'changeIcon':
        return onChangeIcon(pageId);
      case 'copyLink':
        return void copyPageLink(engine, pageId, notify);
      case 'unlink':
        return void (place !== null && unlinkPage(pageId, place));
      case 'move':
        return setDialog({ kind: 'move', pageId });
      case 'linkToProject':
        return setDialog({ kind: 'link', pageId });
      case 'moveToProject':
        return setDialog({ kind: 'home', pageId });
      case 'delete':
        return setDialog({ kind: 'delete', pageId, message: deletePageMessage(engine, pageId) });
    }
  };

  const menuPlace = (pageId: string): PageMenuPlace =>
    linkedRoots.has(pageId) ? 'linked' : shownIn === 'notes' ? 'notes' : 'sidebar';
  const closeDialog = () => setDialog(null);
  const placeMenu = (size: { width: number; height: number }) => {
    const box = menuOwner.current?.getBoundingClientRect();
    const button = { top: box?.top ?? 0, left: box?.left ?? 0, right: box?.right ?? 0, bottom: box?.bottom ?? 0 };
    const viewport = { windowWidth: window.innerWidth, windowHeight: window.innerHeight };
    return placeProjectMenu(engine, shownMenu?.pointer ?? null, button, size, viewport);
  };
  const menuGroups = (pageId: string) =>
    pageMenuGroups({
      place: menuPlace(pageId),
      canAddSubPage: canAddSubPage(engine, pageId),
      isRoot: state.pages.get(pageId)?.parentId === null,
    }).map((group) =>
      group.map(
        ({ action, label: itemLabel, dangerous }): ActionMenuItem => ({
          key: action,
          label: itemLabel,
          dangerous: dangerous ?? false,
          choose: () => act(action, pageId),
        }),
      ),
    );

  return (
    <>
      {rows.length > 0 && (
        <ul className={`page-tree page-tree--${shownIn}`} aria-label={label}>
          {rows.flatMap(({ page: pageId, depth, hasChildren, linked, home }) => {
            const page = state.pages.get(pageId);
            if (!page) return [];
            const from = linked ? (home === null ? 'Pages' : (state.projects.get(home)?.name ?? '')) : null;
            return (
              <PageTreeRow
                key={pageId}
                pageId={pageId}
                title={displayTitle(engine, page.title)}
                storedTitle={renaming?.pageId === pageId ? renaming.text : page.title}
                icon={page.icon}
                depth={depth}
                expanded={hasChildren ? !collapsed.ids.has(pageId) : null}
                active={activePage === pageId}
                renaming={renaming?.pageId === pageId}
                linkedFrom={from}
                onToggle={collapsed.toggle}
                onOpen={onOpen}
                onRenameStart={startRename}
                onRenameEnd={endRename}
                onMenu={openMenu}
              />
            );
          })}
        </ul>
      )}
      {shownMenu && (
        <ActionMenu
          label={`Actions for ${displayTitle(engine, state.pages.get(shownMenu.pageId)?.title ?? '')}`}
          groups={menuGroups(shownMenu.pageId)}
          owner={menuOwner}
          place={placeMenu}
          onClose={closeMenu}
        />
      )}
      {shownDialog?.kind === 'move' && <MovePageDialog pageId={shownDialog.pageId} onClose={closeDialog} />}
      {shownDialog?.kind === 'link' && <LinkToProjectDialog pageId={shownDialog.pageId} onClose={closeDialog} />}
      {shownDialog?.kind === 'home' && <MoveToProjectDialog pageId={shownDialog.pageId} onClose={closeDialog} />}
      {shownDialog?.kind === 'delete' && (
        <ConfirmDialog
          message={shownDialog.message}
          confirmLabel="Delete page"
          onConfirm={() => {
            closeDialog();
            void deletePage(shownDialog.pageId);
          }}
          onCancel={closeDialog}
        />
      )}
    </>
  );
}

// A project's actions menu: the engine's items for the project (only
// "Delete" in the Archived group), placed at the pointer or under the "…"
// button that owns it, each item opening its dialog or acting at once.
import { useCallback, useMemo } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { ActionMenu, type ActionMenuItem } from './ActionMenu';
import { useProjectActions, type ProjectOverlay } from './projectActions';
import { placeProjectMenu, projectMenu, projectPath, type ProjectAction } from './projectTree';

type MenuOverlay = Extract<ProjectOverlay, { kind: 'menu' }>;

const kNoRect = { top: 0, left: 0, right: 0, bottom: 0 };

export function ProjectActionsMenu({ overlay }: { overlay: MenuOverlay }) {
  const engine = useEngine();
  const { state, setProjectFavorite, setProjectArchived } = useTodoStore();
  const { open, close } = useProjectActions();
  const { projectId: id, archivedGroup, owner, pointer } = overlay;
  const menu = useMemo(() => projectMenu(engine, id, archivedGroup), [engine, state, id, archivedGroup]);

  const act = useCallback(
    (action: ProjectAction) => {
      const path = projectPath(engine, id);
      const parentId = path.length > 1 ? path[path.length - 2]! : null;
      switch (action) {
        case 'addAbove':
        case 'addBelow':
          return open({ kind: 'add', parentId, place: { referenceId: id, place: action === 'addAbove' ? 'above' : 'below' } });
        case 'addSubProject':
          return open({ kind: 'add', parentId: id, place: null });
        case 'favorite':
          return void setProjectFavorite(id, !(state.projects.get(id)?.favorite ?? false));
        case 'archive':
          return void setProjectArchived(id, true);
        case 'edit':
        case 'move':
        case 'delete':
          return open({ kind: action, projectId: id });
      }
    },
    [engine, id, open, state, setProjectFavorite, setProjectArchived],
  );

  const groups = menu.groups.map((group) =>
    group.map((item): ActionMenuItem => ({ key: item.action, label: item.label, dangerous: item.dangerous, choose: () => act(item.action) })),
  );
  const place = (size: { width: number; height: number }) => {
    const box = owner.current?.getBoundingClientRect() ?? kNoRect;
    const button = { top: box.top, left: box.left, right: box.right, bottom: box.bottom };
    return placeProjectMenu(engine, pointer, button, size, { windowWidth: window.innerWidth, windowHeight: window.innerHeight });
  };
  return <ActionMenu label={menu.label} groups={groups} owner={owner} place={place} onClose={close} />;
}

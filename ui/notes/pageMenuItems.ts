// The page menu's items, in their groups, for where the menu opens: the
// sidebar's "Pages" tree, a page of the project in its Notes tab, or a root
// linked into that project. Empty groups are left out.

export type PageMenuPlace = 'sidebar' | 'notes' | 'linked';

export type PageAction =
  | 'newSubPage'
  | 'rename'
  | 'changeIcon'
  | 'move'
  | 'copyLink'
  | 'linkToProject'
  | 'moveToProject'
  | 'unlink'
  | 'delete';

export interface PageMenuItem {
  readonly action: PageAction;
  readonly label: string;
  readonly dangerous?: boolean;
}

export interface PageMenuFacts {
  readonly place: PageMenuPlace;
  readonly canAddSubPage: boolean;
  // The page has no parent at all.
  readonly isRoot: boolean;
}

export function pageMenuGroups({ place, canAddSubPage, isRoot }: PageMenuFacts): PageMenuItem[][] {
  const groups: PageMenuItem[][] = [
    canAddSubPage ? [{ action: 'newSubPage', label: 'New sub-page' }] : [],
    [
      { action: 'rename', label: 'Rename' },
      { action: 'changeIcon', label: 'Change icon' },
      ...(place === 'notes' ? [{ action: 'move', label: 'Move to…' } as const] : []),
    ],
    [{ action: 'copyLink', label: 'Copy link' }],
    place === 'linked'
      ? [{ action: 'unlink', label: 'Unlink from this project' }]
      : isRoot
        ? [
            { action: 'linkToProject', label: 'Link to project…' },
            { action: 'moveToProject', label: 'Move to project…' },
          ]
        : [],
    [{ action: 'delete', label: 'Delete', dangerous: true }],
  ];
  return groups.filter((group) => group.length > 0);
}

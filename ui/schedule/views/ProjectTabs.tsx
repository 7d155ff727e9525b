// A project's tab list, "Tasks" and "Notes": ArrowRight and ArrowLeft move
// to the next and previous tab (cyclically), Home and End to the first and
// last; focus follows, and the tab focused is the tab shown. The choice is
// kept per project on the device (Tasks, the default, is kept as no entry).
import { useId, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';

import { devicePreferences, type ProjectTab } from '../../shell/preferences';

const kTabs: readonly { readonly tab: ProjectTab; readonly label: string }[] = [
  { tab: 'tasks', label: 'Tasks' },
  { tab: 'notes', label: 'Notes' },
];

export interface ProjectTabsProps {
  projectId: string;
  children(tab: ProjectTab): ReactNode;
}

export function ProjectTabs({ projectId, children }: ProjectTabsProps) {
  const [shown, setShown] = useState(() => devicePreferences.projectTab(projectId));
  const tabs = useRef<(HTMLButtonElement | null)[]>([]);
  const id = useId();

  const choose = (tab: ProjectTab) => {
    if (tab === shown) return;
    devicePreferences.setProjectTab(projectId, tab);
    setShown(tab);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const at = kTabs.findIndex(({ tab }) => tab === shown);
    const moves: Record<string, number> = {
      ArrowRight: (at + 1) % kTabs.length,
      ArrowLeft: (at - 1 + kTabs.length) % kTabs.length,
      Home: 0,
      End: kTabs.length - 1,
    };
    const to = moves[event.key];
    if (to === undefined) return;
    event.preventDefault();
    choose(kTabs[to]!.tab);
    tabs.current[to]?.focus();
  };

  return (
    <>
      <div role="tablist" aria-label="Project view" className="project-tabs" onKeyDown={onKeyDown}>
        {kTabs.map(({ tab, label }, index) => (
          <button
            key={tab}
            ref={(element) => {
              tabs.current[index] = element;
            }}
            type="button"
            role="tab"
            id={`${id}-${tab}`}
            aria-selected={tab === shown}
            aria-controls={`${id}-panel`}
            tabIndex={tab === shown ? 0 : -1}
            className="project-tabs__tab"
            onClick={() => choose(tab)}
          >
            {label}
          </button>
        ))}
      </div>
      <div role="tabpanel" id={`${id}-panel`} aria-labelledby={`${id}-${shown}`} className="project-tabs__panel">
        {children(shown)}
      </div>
    </>
  );
}

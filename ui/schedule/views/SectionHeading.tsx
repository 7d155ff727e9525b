// A project section's heading: its fold toggle, its name and the count of
// its open tasks, and the "…" button of its actions menu ("Rename",
// "Delete section"). While it is being renamed an inline field stands in
// its place. Which section is renamed, and the question before one is
// deleted, are the project view's.
import { useRef, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Section } from '../../core/entities';
import { ActionMenu } from '../../shell/ActionMenu';
import { placeProjectMenu } from '../../shell/projectTree';
import { Chevron } from './ListHeadings';
import { SectionNameField } from './SectionNameField';
import '../../styles/sections.css';

export interface SectionControls {
  readonly renaming: string | null;
  rename(sectionId: string | null): void;
  askDelete(sectionId: string): void;
}

export interface SectionHeadingProps {
  section: Section;
  count: number;
  collapsed: boolean;
  onToggle(sectionId: string): void;
  controls: SectionControls | null;
}

export function SectionHeading({ section, count, collapsed, onToggle, controls }: SectionHeadingProps) {
  if (controls?.renaming === section.id) return <SectionNameField section={section} onDone={() => controls.rename(null)} />;
  return (
    <div className="list-heading list-heading--section">
      <button
        type="button"
        className="fold-toggle"
        aria-expanded={!collapsed}
        aria-label={`${collapsed ? 'Expand' : 'Collapse'} ${section.name}`}
        onClick={() => onToggle(section.id)}
      >
        <Chevron open={!collapsed} />
      </button>
      <h3 className="list-heading__name">{section.name}</h3>
      <span className="list-heading__count">{count}</span>
      {controls && <SectionActions section={section} controls={controls} />}
    </div>
  );
}

function SectionActions({ section, controls }: { section: Section; controls: SectionControls }) {
  const engine = useEngine();
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const place = (size: { width: number; height: number }) => {
    const box = button.current?.getBoundingClientRect() ?? { top: 0, left: 0, right: 0, bottom: 0 };
    const rect = { top: box.top, left: box.left, right: box.right, bottom: box.bottom };
    return placeProjectMenu(engine, null, rect, size, { windowWidth: window.innerWidth, windowHeight: window.innerHeight });
  };
  const groups = [
    [
      { key: 'rename', label: 'Rename', dangerous: false, choose: () => controls.rename(section.id) },
      { key: 'delete', label: 'Delete section', dangerous: true, choose: () => controls.askDelete(section.id) },
    ],
  ];
  return (
    <>
      <button
        ref={button}
        type="button"
        className="section-actions"
        title="Section actions"
        aria-label={`Section actions for ${section.name}`}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((held) => !held)}
      >
        <span aria-hidden="true">…</span>
      </button>
      {open && (
        <ActionMenu
          label={`${section.name} actions`}
          groups={groups}
          owner={button}
          place={place}
          onClose={() => setOpen(false)}
        />
      )}
    </>
  );
}

// The project chip: the name of the effective project (the choice, else the
// view's project, else "Inbox"); its menu offers "Inbox" and every project
// of the active tree in tree order, indented by depth, the effective one
// marked as chosen.
import { useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { projectTree } from '../../shell/projectTree';
import { liveChoice, type ProjectChoice } from './composerChoices';
import { MenuChip } from './MenuChip';

export interface ProjectChipProps {
  choice: ProjectChoice;
  viewProjectId: string | null;
  onChange(choice: string | null): void;
}

export function ProjectChip({ choice, viewProjectId, onChange }: ProjectChipProps) {
  const engine = useEngine();
  const { state } = useTodoStore();
  const tree = useMemo(() => projectTree(engine), [engine, state.projects]);
  const live = liveChoice(choice, tree);
  const effective = live !== undefined ? live : viewProjectId;
  const items = [
    { key: 'inbox', label: 'Inbox', depth: 0, chosen: effective === null, choose: () => onChange(null) },
    ...tree.map((row) => ({
      key: row.project,
      label: state.projects.get(row.project)?.name ?? '',
      depth: row.depth - 1,
      chosen: row.project === effective,
      choose: () => onChange(row.project),
    })),
  ];
  const name = effective !== null ? (state.projects.get(effective)?.name ?? 'Inbox') : 'Inbox';
  return (
    <MenuChip
      label="Choose project"
      shown={name}
      icon={<span className="chip__hash" />}
      menuLabel="Project"
      items={items}
      set={live !== undefined}
    />
  );
}

// A project's sidebar row (in the tree or among the favourites): the mark,
// the name, the count, the "…" button, and a right click that opens the
// actions menu at the pointer.
import type { Project } from '../core/entities';
import { ProjectActionsButton } from './ProjectActionsButton';
import { ProjectMarkGlyph } from './ProjectMarkGlyph';
import { SidebarRow, type SidebarRowProps } from './SidebarRow';
import { useProjectMenuTrigger } from './useProjectMenuTrigger';

export interface ProjectSidebarRowProps extends Pick<SidebarRowProps, 'depth' | 'count' | 'active' | 'fold' | 'rowProps' | 'onOpen'> {
  project: Project;
}

export function ProjectSidebarRow({ project, rowProps, ...row }: ProjectSidebarRowProps) {
  const trigger = useProjectMenuTrigger(project.id, false);
  return (
    <SidebarRow
      {...row}
      name={project.name}
      icon={<ProjectMarkGlyph id={project.id} color={project.color} />}
      label={project.name}
      trailing={<ProjectActionsButton trigger={trigger} name={project.name} />}
      rowProps={{ ...rowProps, onContextMenu: trigger.openAtPointer }}
    />
  );
}

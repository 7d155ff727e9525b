// A project: the tabs Tasks and Notes. The Tasks tab holds the quick-add
// composer, the project's open tasks without a section, then each section
// (its heading with the count of its open tasks and its actions, its tasks
// and its "Add task" row unless it is collapsed), the "Add section" row and
// the Completed group. One add row is open at a time.
// Sub-projects' tasks are not listed here, and the rows show no project tag.
//
// Each project starts afresh: its own tab, one page of completed rows.
import { useCallback, useMemo, useState } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { ProjectNotesTab } from '../../notes/ProjectNotesTab';
import { useStoredIdSet } from '../../shell/useStoredIdSet';
import { QuickAddComposer } from '../composer/QuickAddComposer';
import { completedTasks, projectTaskGroups, visibleTasks } from '../taskViews';
import { AddSectionRow } from './AddSectionRow';
import { SectionAddTaskRow } from './AddTaskRow';
import { DeleteSectionDialog } from './DeleteSectionDialog';
import { addTaskItem, completedItems, taskItems, type ListItem } from './listItems';
import { ProjectTabs } from './ProjectTabs';
import type { SectionControls } from './SectionHeading';
import { snapshotRecords } from './snapshotRecords';
import { TaskList } from './TaskList';
import { useCompletedCollapsed, useCompletedShown } from './viewPreferences';
import { EmptyState, HintLine, Loading } from './ViewNotes';
import '../../styles/taskView.css';

export function ProjectView({ projectId }: { projectId: string }) {
  return (
    <ProjectTabs key={projectId} projectId={projectId}>
      {(tab) => (tab === 'tasks' ? <ProjectTasks projectId={projectId} /> : <ProjectNotesTab projectId={projectId} />)}
    </ProjectTabs>
  );
}

function ProjectTasks({ projectId }: { projectId: string }) {
  const engine = useEngine();
  const { ready, state } = useTodoStore();
  const { ids: collapsedSections, toggle: toggleSection } = useStoredIdSet('collapsedSections');
  const [completedCollapsed, toggleCompleted] = useCompletedCollapsed();
  const [completedShown, showMoreCompleted] = useCompletedShown();
  const [addingSection, setAddingSection] = useState(false);
  const [renamingSection, setRenamingSection] = useState<string | null>(null);
  const [deletingSection, setDeletingSection] = useState<string | null>(null);
  const [addingTaskTo, setAddingTaskTo] = useState<string | null>(null);
  const sectionControls = useMemo<SectionControls>(
    () => ({ renaming: renamingSection, rename: setRenamingSection, askDelete: setDeletingSection }),
    [renamingSection],
  );

  const groups = useMemo(() => {
    if (!ready) return null;
    const { unsectioned, sections } = projectTaskGroups(engine, projectId);
    return {
      unsectioned: snapshotRecords(unsectioned, state.tasks),
      sections: sections.flatMap(({ section, tasks }) => {
        const record = state.sections.get(section);
        return record ? [{ section: record, tasks: snapshotRecords(tasks, state.tasks) }] : [];
      }),
      completed: snapshotRecords(completedTasks(engine, projectId), state.tasks),
    };
  }, [engine, ready, state, projectId]);

  const visible = useMemo(
    () =>
      ready ? visibleTasks(engine, { view: 'project', projectId, collapsedSections: [...collapsedSections] }) : [],
    [engine, ready, state, projectId, collapsedSections],
  );

  const items = useMemo(() => {
    if (!groups) return null;
    const sectionItems = groups.sections.flatMap(({ section, tasks }): ListItem[] => {
      const collapsed = collapsedSections.has(section.id);
      const heading: ListItem = { kind: 'sectionHeading', key: section.id, section, count: tasks.length, collapsed };
      return [heading, ...(collapsed ? [] : [...taskItems(tasks), addTaskItem(section.id)])];
    });
    return [
      ...taskItems(groups.unsectioned),
      ...sectionItems,
      { kind: 'addSection', key: 'add-section' } as const,
      ...completedItems(groups.completed, completedShown, completedCollapsed),
    ];
  }, [groups, collapsedSections, completedShown, completedCollapsed]);

  const addTaskRow = useCallback(
    (target: string) => {
      const section = state.sections.get(target);
      if (!section) return null;
      const onOpenChange = (open: boolean) => setAddingTaskTo(open ? target : null);
      return <SectionAddTaskRow section={section} open={addingTaskTo === target} onOpenChange={onOpenChange} />;
    },
    [state.sections, addingTaskTo],
  );

  if (!groups || !items) return <Loading />;
  const addSectionRow = <AddSectionRow projectId={projectId} open={addingSection} onOpenChange={setAddingSection} />;
  const noTasks = groups.unsectioned.length === 0 && groups.sections.length === 0 && groups.completed.length === 0;
  return (
    <div className="task-view">
      <QuickAddComposer projectId={projectId} />
      {noTasks && !addingSection ? (
        <>
          <EmptyState />
          {addSectionRow}
        </>
      ) : (
        <>
          <TaskList
            items={items}
            label="Project tasks"
            visible={visible}
            showProjectTags={false}
            addSectionRow={addSectionRow}
            addTaskRow={addTaskRow}
            sectionControls={sectionControls}
            onToggleSection={toggleSection}
            onToggleCompleted={toggleCompleted}
            onShowMore={showMoreCompleted}
          />
          <HintLine />
        </>
      )}
      {deletingSection !== null && (
        <DeleteSectionDialog sectionId={deletingSection} onClose={() => setDeletingSection(null)} />
      )}
    </div>
  );
}

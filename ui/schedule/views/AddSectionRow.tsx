// The "Add section" row after a project's last section: Enter with a name
// adds the section and closes the field. Whether the field is open is the
// view's, which shows no empty state while a section is being added.
import { useTodoStore } from '../../core/todoProvider';
import { InlineAddRow } from './InlineAddRow';

export interface AddSectionRowProps {
  projectId: string;
  open: boolean;
  onOpenChange(open: boolean): void;
}

export function AddSectionRow({ projectId, open, onOpenChange }: AddSectionRowProps) {
  const { addSection } = useTodoStore();
  return (
    <InlineAddRow
      text="Add section"
      label={open ? 'New section name' : 'Add section'}
      placeholder="Section name"
      open={open}
      onOpenChange={onOpenChange}
      onSubmit={(name) => addSection(projectId, name)}
      stayOpen={false}
    />
  );
}

// A selector of a project's parent: the top level first (under the label
// given), then the parent choices, each name indented by its depth;
// choices that would nest too deep cannot be chosen.
import { useTodoStore } from '../core/todoProvider';
import type { ParentChoice } from './projectTree';

export interface ParentSelectProps {
  id: string;
  noParentLabel: string;
  choices: readonly ParentChoice[];
  value: string | null;
  autoFocus?: boolean;
  onChange(parentId: string | null): void;
}

export function ParentSelect({ id, noParentLabel, choices, value, autoFocus = false, onChange }: ParentSelectProps) {
  const { state } = useTodoStore();
  return (
    <select
      id={id}
      className="project-form__select"
      value={value ?? ''}
      data-autofocus={autoFocus ? '' : undefined}
      onChange={(event) => onChange(event.target.value === '' ? null : event.target.value)}
    >
      <option value="">{noParentLabel}</option>
      {choices.map((choice) => (
        <option key={choice.project} value={choice.project} disabled={choice.disabled}>
          {choice.indent}
          {state.projects.get(choice.project)?.name ?? ''}
        </option>
      ))}
    </select>
  );
}

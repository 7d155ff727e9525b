// The priority chip: "P1" to "P3" when chosen, else "Priority", with a flag
// in the priority's colour; its menu offers P1, P2, P3 and None.
import { FlagIcon } from './chipIcons';
import { MenuChip } from './MenuChip';

const kChoices: readonly { readonly priority: number | null; readonly label: string }[] = [
  { priority: 1, label: 'P1' },
  { priority: 2, label: 'P2' },
  { priority: 3, label: 'P3' },
  { priority: null, label: 'None' },
];

export function PriorityChip({ priority, onChange }: { priority: number | null; onChange(priority: number | null): void }) {
  const items = kChoices.map((choice) => ({
    key: choice.label,
    label: choice.label,
    depth: 0,
    chosen: choice.priority === priority,
    choose: () => onChange(choice.priority),
  }));
  return (
    <MenuChip
      label="Choose priority"
      shown={priority !== null ? `P${priority}` : 'Priority'}
      icon={<FlagIcon priority={priority ?? 4} />}
      menuLabel="Priority"
      items={items}
      set={priority !== null}
    />
  );
}

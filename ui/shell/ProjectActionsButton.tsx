// The "…" button of a project row, which opens and closes its actions menu.
import type { ProjectMenuTrigger } from './useProjectMenuTrigger';

export function ProjectActionsButton({ trigger, name }: { trigger: ProjectMenuTrigger; name: string }) {
  return (
    <button
      ref={trigger.button}
      type="button"
      className="sidebar-row__actions"
      title="Project actions"
      aria-label={`Actions for ${name}`}
      aria-haspopup="menu"
      aria-expanded={trigger.open}
      onClick={trigger.toggle}
    >
      <span aria-hidden="true">…</span>
    </button>
  );
}

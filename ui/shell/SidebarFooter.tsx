// The sidebar's foot: the sync button ("Syncing…" and disabled while a sync
// runs) and the start-up status.
import { useTodoStore } from '../core/todoProvider';
import { StartupStatus, type StartupStatusProps } from './StartupStatus';

export function SidebarFooter(status: StartupStatusProps) {
  const { syncing, sync } = useTodoStore();
  return (
    <footer className="sidebar-footer">
      <button type="button" className="sidebar-footer__sync" disabled={syncing} onClick={() => sync(true)}>
        {syncing ? 'Syncing…' : 'Sync now'}
      </button>
      <StartupStatus {...status} />
    </footer>
  );
}

// For the facade tests: changes stamped one after another, so that a later
// change of the same field wins. Each maker counts on its own.
import type { Change } from '../entities';

export type ChangeMaker = (entity: Change['entity'], id: string, field: string, value: unknown) => Change;

export function stampedChanges(node = 'test'): ChangeMaker {
  let stamp = 0;
  return (entity, id, field, value) => ({
    hlc: `${String(1700000000000 + stamp++).padStart(13, '0')}-0000-${node}`,
    entity,
    id,
    field,
    value,
  });
}

// The records of the snapshot for the ids an engine selector answered. The
// engine's session may already hold an operation whose snapshot is not yet
// published; an id the snapshot does not have yet is left out until it is.
export function snapshotRecords<R>(ids: readonly string[], records: ReadonlyMap<string, R>): R[] {
  const found: R[] = [];
  for (const id of ids) {
    const record = records.get(id);
    if (record !== undefined) found.push(record);
  }
  return found;
}

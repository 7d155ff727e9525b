// Where a key moves focus among a menu's items: ArrowDown and ArrowUp step
// cyclically, Home and End jump. Shared by every menu, so they all move
// alike. `at` is the focused item's index (-1 when none is).
export function menuKeyTarget(key: string, at: number, count: number): number | null {
  if (count === 0) return null;
  switch (key) {
    case 'ArrowDown':
      return (at + 1) % count;
    case 'ArrowUp':
      return (at - 1 + count) % count;
    case 'Home':
      return 0;
    case 'End':
      return count - 1;
    default:
      return null;
  }
}

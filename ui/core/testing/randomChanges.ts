// Test support: random field-level changes for folding, mostly valid, with
// the cases folding must get right mixed in: values a field refuses, unknown
// fields, invalid HLCs, equal HLCs with different values (the tie-break on
// the value's JSON text), late deletions, and entities whose identifying
// field has not arrived yet. Ids come from a small pool so that changes meet
// on the same records; HLCs from a few milliseconds and nodes so that they
// collide.

import type { Change, EntityKind } from '../entities';
import type { Random } from './randomJson';

export const kEntityKinds: readonly EntityKind[] = ['task', 'project', 'section', 'page', 'pagelink'];

export const kFieldsOf: { readonly [K in EntityKind]: readonly string[] } = {
  task: ['title', 'projectId', 'sectionId', 'priority', 'due', 'completedAt', 'createdAt', 'deleted', 'description'],
  project: ['name', 'deleted', 'parentId', 'favorite', 'archived', 'order', 'color', 'description'],
  section: ['name', 'projectId', 'createdAt', 'deleted'],
  page: ['projectId', 'parentId', 'title', 'icon', 'content', 'order', 'createdAt', 'deleted'],
  pagelink: ['pageId', 'projectId', 'deleted'],
};

// UUID-shaped ids; a page link's id is "<pageId>|<projectId>".
export const kIds = [
  '0b6d4c1e-3f2a-4c8e-9a61-5d2f7b8e1c03',
  '1c7e5d2f-4a3b-4d9f-8b72-6e3a8c9f2d14',
  '2d8f6e3a-5b4c-4e1a-9c83-7f4b9d1a3e25',
  '3e9a7f4b-6c5d-4f2b-8d94-8a5c1e2b4f36',
  'page-only-letters',
];
const kLinkIds = [`${kIds[0]}|${kIds[1]}`, `${kIds[2]}|${kIds[3]}`, `${kIds[4]}|${kIds[0]}`];

const kNodes = ['5f0c8a3e-1b2d-4e6f-9a7b-8c9d0e1f2a3b', 'a', 'node-b', 'ü\u{1F426}'];
const kBaseMs = 1741770000000; // 2025-03-12

export function randomHlc(random: Random): string {
  const ms = String(kBaseMs + random.int(40)).padStart(13, '0');
  const counter = String(random.chance(0.1) ? 9999 : random.int(4)).padStart(4, '0');
  return `${ms}-${counter}-${random.pick(kNodes)}`;
}

// Strings that are not HLCs: wrong widths, a line break in the node id, no node id.
const kInvalidHlcs = [
  '174177000000-0000-a', '17417700000000-0000-a', '1741770000000-000-a', '1741770000000-0000-',
  '1741770000000-0000-a\nb', '1741770000000-0000-\u2028', '', 'x',
];

const kTexts = ['Buy milk', 'Pay rent', 'b', 'a', 'Ünïcødé 🐦', '', ' ', 'x'.repeat(201)];
const kIsoTimes = ['2025-03-12T09:00:00.000Z', '2025-03-13T17:30:15.250Z', ''];
const kDues: readonly unknown[] = [
  { date: '2025-03-14', time: null, recurrence: null },
  { date: '2025-03-14', time: '09:00', endTime: '10:30', recurrence: null },
  { date: '2025-13-45', time: '23:59', endTime: null, recurrence: { unit: 'week', interval: 1, weekdays: [1], fromCompletion: false } },
  { time: null, date: '2025-03-14', recurrence: { unit: 'month', interval: 2, dayOfMonth: 31, fromCompletion: true } },
  // Refused: time missing, a range that ends before it starts, an end without a start, a bad date.
  { date: '2025-03-14', recurrence: null },
  { date: '2025-03-14', time: '10:00', endTime: '09:00', recurrence: null },
  { date: '2025-03-14', time: null, endTime: '09:00', recurrence: null },
  { date: '2025-3-14', time: null, recurrence: null },
  { date: '2025-03-14', time: '24:00', recurrence: [] },
];
const kContents = ['{"v":1,"blocks":[]}', '{"v":1,"blocks":[{"type":"paragraph","text":"Hi"}]}', 'not a document', ''];

// A value for `field`; usually one the field accepts, often one it refuses.
export function randomFieldValue(random: Random, field: string): unknown {
  if (random.chance(0.1)) return random.pick<unknown>([null, 7, 2.5, '2', true, [], {}, 'text']);
  switch (field) {
    case 'title':
    case 'name':
    case 'description':
      return random.pick(kTexts);
    case 'projectId':
    case 'sectionId':
    case 'parentId':
    case 'pageId':
      return random.chance(0.3) ? null : random.pick(kIds);
    case 'priority':
      return random.pick([1, 2, 3, 4, 0, 5]);
    case 'due':
      return random.chance(0.2) ? null : random.pick(kDues);
    case 'completedAt':
    case 'createdAt':
      return random.chance(0.2) ? null : random.pick(kIsoTimes);
    case 'deleted':
    case 'favorite':
    case 'archived':
      return random.chance(0.5);
    case 'order':
      return random.pick([null, 0, 1.5, -3, 1e21]);
    case 'color':
      return random.pick([null, 'charcoal', 'berry_red', 'not-a-key', 'x'.repeat(65)]);
    case 'icon':
      return random.pick([null, '🐦', '📝', 'x'.repeat(17)]);
    case 'content':
      return random.pick(kContents);
    default:
      return random.pick(kTexts);
  }
}

function randomChange(random: Random): Change {
  const entity = random.pick(kEntityKinds);
  const field = random.chance(0.05) ? 'bogus' : random.pick(kFieldsOf[entity]);
  return {
    hlc: random.chance(0.05) ? random.pick(kInvalidHlcs) : randomHlc(random),
    entity,
    id: entity === 'pagelink' ? random.pick(kLinkIds) : random.pick(kIds),
    field,
    value: randomFieldValue(random, field),
  };
}

export function randomChanges(random: Random, count: number): Change[] {
  return Array.from({ length: count }, () => randomChange(random));
}

// Things in a list of changes that are not changes at all; folding skips them.
export function randomNonChange(random: Random): unknown {
  const change: Record<string, unknown> = { ...randomChange(random) };
  switch (random.int(5)) {
    case 0:
      return random.pick<unknown>([null, 1, 'change', [change]]);
    case 1:
      delete change[random.pick(['hlc', 'entity', 'id', 'field'])];
      return change;
    case 2:
      change.entity = random.pick(['tasks', 'Task', 'pageLink', '']);
      return change;
    case 3:
      change[random.pick(['hlc', 'id', 'field'])] = random.pick<unknown>([7, null, true, {}]);
      return change;
    default:
      delete change.value; // an absent value counts as null
      return change;
  }
}

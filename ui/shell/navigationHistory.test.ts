// The view history: pushing, the same-view rule, and stepping over entries
// whose subject has gone.
import { describe, expect, it } from 'vitest';

import { currentView, moveTo, nearest, push, startHistory, type NavigationHistory } from './navigationHistory';
import { kInboxView, kTodayView, kUpcomingView, pageView, projectView, sameView, type ViewRef } from './viewRef';

const names = (history: NavigationHistory) =>
  history.stack.map((view) => ('id' in view ? `${view.kind}:${view.id}` : view.kind));

const always = () => true;

describe('sameView', () => {
  it.each<[ViewRef, ViewRef, boolean]>([
    [kInboxView, kInboxView, true],
    [kInboxView, kTodayView, false],
    [projectView('a'), projectView('a'), true],
    [projectView('a'), projectView('b'), false],
    [projectView('a'), pageView('a'), false],
  ])('%o and %o: %s', (a, b, same) => expect(sameView(a, b)).toBe(same));
});

describe('the navigation history', () => {
  it('starts on Today and adds one entry for the same view opened twice', () => {
    let history = startHistory();
    expect(currentView(history)).toEqual(kTodayView);
    history = push(history, projectView('work'));
    const again = push(history, projectView('work'));
    expect(again).toBe(history);
    expect(names(again)).toEqual(['today', 'project:work']);
  });

  it('drops the forward entries when a new view follows a step back', () => {
    let history = [kInboxView, kUpcomingView, projectView('a')].reduce(push, startHistory());
    history = moveTo(history, nearest(history, -1, always) ?? -1);
    history = moveTo(history, nearest(history, -1, always) ?? -1);
    expect(currentView(history)).toEqual(kInboxView);
    expect(nearest(history, 1, always)).toBe(2);
    history = push(history, pageView('p'));
    expect(names(history)).toEqual(['today', 'inbox', 'page:p']);
    expect(nearest(history, 1, always)).toBeNull();
  });

  it('skips entries that are not valid and keeps them in the list', () => {
    const gone = new Set(['page:old', 'page:older']);
    const valid = (view: ViewRef) => !('id' in view && gone.has(`${view.kind}:${view.id}`));
    let history = [kInboxView, pageView('older'), pageView('old'), pageView('new')].reduce(push, startHistory());
    expect(nearest(history, -1, valid)).toBe(1);
    history = moveTo(history, 1);
    expect(nearest(history, 1, valid)).toBe(4);
    expect(names(history)).toHaveLength(5);
  });

  it('has no way back when only invalid entries lie behind', () => {
    const history = [pageView('gone'), projectView('shown')].reduce(push, { stack: [pageView('gone')], index: 0 });
    const valid = (view: ViewRef) => view.kind !== 'page';
    expect(nearest(history, -1, valid)).toBeNull();
    expect(nearest(history, 1, valid)).toBeNull();
  });
});

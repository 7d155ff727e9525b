// The description facade against the real engine.wasm: sizes, tidying,
// plain text and escapes, and previews that name pages from the state.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import { stampedChanges } from '../core/testing/stampedChanges';
import {
  descriptionLinks,
  descriptionPreview,
  descriptionSize,
  descriptionToStore,
  escapeMarkdownText,
  markdownPlainText,
  normaliseMarkdown,
  shortLinkForm,
} from './description';

let engine: Engine;

const change = stampedChanges();

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
  engine.materializerAdd([
    change('page', 'garden', 'title', ' Garden '),
    change('page', 'garden', 'icon', '🌱'),
    change('page', 'old', 'title', 'Old'),
    change('page', 'old', 'deleted', true),
  ]);
});

describe('description rules', () => {
  it('measures UTF-16 units against the limit', () => {
    expect(descriptionSize(engine, 'a'.repeat(4499))).toEqual({ length: 4499, limit: 5000, near: false, over: false });
    expect(descriptionSize(engine, '📄'.repeat(2250))).toEqual({ length: 4500, limit: 5000, near: true, over: false });
    expect(descriptionSize(engine, 'a'.repeat(5001)).over).toBe(true);
  });

  it('tidies what the editor writes and keeps an untouched description', () => {
    expect(normaliseMarkdown(engine, '\u00a0&nbsp;\n')).toBe('');
    expect(normaliseMarkdown(engine, 'a\u00a0b  \n')).toBe('a\u00a0b');
    expect(descriptionToStore(engine, 'Buy **milk**', 'Buy **milk**\n', 'Buy **milk**\n')).toBe('Buy **milk**');
    expect(descriptionToStore(engine, 'Buy **milk**', null, 'Buy **milk**\n')).toBe('Buy **milk**\n');
  });

  it('reads Markdown as plain text and escapes text so that it reads back', () => {
    expect(markdownPlainText(engine, '- [x] done\n***\n`code` and [word](https://x.y)', false)).toBe('done code and word');
    expect(markdownPlainText(engine, '[word](https://x.y)', true)).toBe('word https://x.y');
    for (const text of ['# not a heading', '1. not a list', 'a*b*c', 'snake_case_name', '~~no~~', '2) x', 'a\\b']) {
      expect(markdownPlainText(engine, escapeMarkdownText(engine, text, true), false)).toBe(text);
    }
    expect(escapeMarkdownText(engine, '# x', false)).toBe('# x');
  });
});

describe('description pieces', () => {
  it('previews links by their short form and pages by their title', () => {
    expect(shortLinkForm(engine, 'https://www.example.com/a/b/?q=1')).toBe('example.com/a/b');
    expect(descriptionPreview(engine, 'See [plans](wrenfield://page/garden) at https://www.example.com/a/?q=1')).toEqual([
      { kind: 'text', text: 'See ' },
      { kind: 'page', label: 'Garden', href: 'wrenfield://page/garden', pageId: 'garden', icon: '🌱', missing: false },
      { kind: 'text', text: ' at ' },
      { kind: 'link', label: 'example.com/a', href: 'https://www.example.com/a/?q=1' },
    ]);
    expect(descriptionPreview(engine, 'abcdef', 3)).toEqual([{ kind: 'text', text: 'abc' }]);
  });

  it('lists each link once and marks pages that are gone', () => {
    expect(descriptionLinks(engine, '[a](https://x.y) [b](https://x.y) wrenfield://page/old')).toEqual([
      { kind: 'link', label: 'x.y', href: 'https://x.y' },
      { kind: 'page', label: 'wrenfield://page/old', href: 'wrenfield://page/old', pageId: 'old', icon: null, missing: true },
    ]);
  });
});

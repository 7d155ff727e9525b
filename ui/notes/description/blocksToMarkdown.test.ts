// @vitest-environment jsdom
// A description through the real editor kit (headless, in jsdom) and the real
// engine.wasm: what the editor writes reads back as the same blocks, and what
// it reads is folded into this editor's schema.
import { readFileSync } from 'node:fs';

import { BlockNoteEditor } from '@blocknote/core';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../../core/engine';
import { loadEngine } from '../../core/engineLoader';
import { acceptLinkTarget } from '../pageTree';
import { readDescription, writeDescription } from './blocksToMarkdown';
import { descriptionSchema, toKit, type DescriptionBlock, type DescriptionKitEditor } from './descriptionSchema';

let engine: Engine;

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

function newEditor(): DescriptionKitEditor {
  return BlockNoteEditor.create({
    schema: descriptionSchema,
    links: { isValidLink: (href: string) => acceptLinkTarget(engine, href) },
  }) as DescriptionKitEditor;
}

// Writes the blocks as the editor would report them, then reads that back.
function roundTrip(blocks: readonly object[]) {
  const editor = newEditor();
  editor.replaceBlocks(editor.document, toKit(blocks as DescriptionBlock[]));
  const markdown = writeDescription(editor, engine);
  return { markdown, back: shape(readDescription(newEditor(), markdown)) };
}

// Blocks without ids and default props, for comparing.
function shape(blocks: readonly DescriptionBlock[]): unknown[] {
  return blocks.map((block) => ({
    type: block.type,
    ...(block.type === 'heading' ? { level: block.props.level } : {}),
    content: block.content,
    ...(block.children.length > 0 ? { children: shape(block.children) } : {}),
  }));
}

const text = (value: string, styles: Record<string, true> = {}) => ({ type: 'text', text: value, styles });
const paragraph = (...content: object[]) => ({ type: 'paragraph', content });

describe('writing a description', () => {
  // Each text stands alone in a paragraph and must come back as that paragraph.
  const plainTexts = [
    '# not a heading',
    '###### six',
    '> not a quote',
    '- not a list',
    '+ nor this',
    '* nor this',
    '1. not numbered',
    '2) nor this',
    '***',
    '---',
    '*not italic* and **not bold**',
    '_nor_ __these__ ~~or this~~',
    'a lone * stays and snake_case_name',
    '`not code`',
    '[not](a link) ![nor](an image)',
    '<b>not a tag</b> <!-- nor a comment --> <br/>',
    'a\\<b and a \\ and \\*',
    '&nbsp; &amp; stay as written',
  ];

  it('escapes plain text so that it reads back as the same paragraph', () => {
    for (const value of plainTexts) {
      const { markdown, back } = roundTrip([paragraph(text(value))]);
      expect({ value, back }, markdown).toEqual({ value, back: [{ type: 'paragraph', content: [text(value)] }] });
    }
  });

  it('escapes a line that follows a hard break as a line of its own', () => {
    // The kit's reader puts a space after a hard break; the line stays text.
    const { back } = roundTrip([paragraph(text('first\n# second'))]);
    expect(back).toEqual([{ type: 'paragraph', content: [text('first\n # second')] }]);
  });

  it('keeps code literal and formatting as Markdown', () => {
    const { markdown, back } = roundTrip([
      paragraph(text('bold', { bold: true }), text(' and '), text('*code*', { code: true })),
      { type: 'codeBlock', props: { language: 'js' }, content: 'let a = **b** ``` c;' },
      { type: 'bulletListItem', content: [text('one')], children: [{ type: 'bulletListItem', content: [text('#two')] }] },
    ]);
    expect(markdown).toBe('**bold** and `*code*`\n\n````js\nlet a = **b** ``` c;\n````\n\n* one\n  * #two');
    expect(back).toEqual([
      { type: 'paragraph', content: [text('bold', { bold: true }), text(' and '), text('*code*', { code: true })] },
      { type: 'codeBlock', content: [text('let a = **b** ``` c;')] },
      { type: 'bulletListItem', content: [text('one')], children: [{ type: 'bulletListItem', content: [text('#two')] }] },
    ]);
  });

  it('writes links with their text, and bare when the text is the target', () => {
    const link = (href: string, label: string) => ({ type: 'link', href, content: [text(label)] });
    const { markdown } = roundTrip([
      paragraph(link('wrenfield://page/abc-1', 'Garden *plans*'), text(' '), link('https://example.com/a_b', 'https://example.com/a_b')),
    ]);
    expect(markdown).toBe('[Garden \\*plans\\*](wrenfield://page/abc-1) https://example.com/a_b');
  });
});

describe('reading a description', () => {
  it('folds headings deeper than three and drops links to refused targets', () => {
    const blocks = shape(readDescription(newEditor(), '#### four\n\n[run](javascript:alert(1)) [img](data:text/html,x)'));
    expect(blocks).toEqual([
      { type: 'heading', level: 3, content: [text('four')] },
      { type: 'paragraph', content: [text('run img')] },
    ]);
  });

  it('reads raw HTML into text, marks and links only', () => {
    const hostile =
      'a <img src="x" onerror="alert(1)"> **b** <svg onload="alert(2)"></svg> <script>alert(3)</script> ' +
      '<a href="https://example.com/" onclick="alert(4)" style="color: red">c</a> <iframe src="x"></iframe>';
    expect(shape(readDescription(newEditor(), hostile))).toEqual([
      {
        type: 'paragraph',
        content: [
          text('a  '),
          text('b', { bold: true }),
          text('   '),
          { type: 'link', href: 'https://example.com/', content: [text('c')] },
          text(' '),
        ],
      },
    ]);
  });

  it('reads a blank description into no blocks', () => {
    expect(readDescription(newEditor(), ' \n\t')).toEqual([]);
  });
});

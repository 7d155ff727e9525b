// A description between its stored Markdown and the editor's blocks.
//
// The kit's Markdown writer puts text runs out as they stand, so a paragraph
// "# not a heading" would come back as a heading and "*x*" as italics.
// Before writing, every text run that is not code goes through the engine's
// escapeMarkdownText (which leaves to the writer the "<" it escapes
// itself). Code runs and code blocks are literal and stay as they are, and
// so does a link whose text is its own target, which the writer puts out
// bare. Headings deeper than the schema allows are folded on both ways.
//
// Raw HTML in a stored description is read by the kit into a document of
// its own that runs no script and loads nothing, and only the blocks and
// marks of this schema come out of it.

import type { Engine } from '../../core/engine';
import { escapeMarkdownText, normaliseMarkdown } from '../description';
import { clampHeadingLevels, fromKit, toKit, type DescriptionBlock, type DescriptionKitEditor } from './descriptionSchema';

type Escape = (text: string, lineStart: boolean) => string;

interface TextRun {
  readonly type: 'text';
  readonly text: string;
  readonly styles: Readonly<Record<string, unknown>>;
}

interface LinkItem {
  readonly type: 'link';
  readonly href: string;
  readonly content: readonly TextRun[];
}

type InlineItem = TextRun | LinkItem | { readonly type: string };

const isTextRun = (item: InlineItem): item is TextRun => item.type === 'text';
const isLink = (item: InlineItem): item is LinkItem => item.type === 'link';

// Escapes the runs of one block's inline content. A run starts a line when
// no text came before it in the block or the text before ends in a hard
// break; the engine finds the line starts inside a run itself.
function escapeInline(items: readonly InlineItem[], escape: Escape): InlineItem[] {
  let previous = ''; // the last text met, '' at the block's start
  const escapeRun = (run: TextRun): TextRun => {
    const lineStart = previous === '' || previous.endsWith('\n');
    if (run.text !== '') previous = run.text;
    if (run.styles.code) return run;
    return { ...run, text: escape(run.text, lineStart) };
  };
  return items.map((item) => {
    if (isTextRun(item)) return escapeRun(item);
    if (!isLink(item)) return item;
    const [only] = item.content;
    if (item.content.length === 1 && only && only.text === item.href && Object.keys(only.styles).length === 0) {
      previous = only.text;
      return item;
    }
    return { ...item, content: item.content.map(escapeRun) };
  });
}

function escapeBlocks(blocks: readonly DescriptionBlock[], escape: Escape): DescriptionBlock[] {
  return blocks.map((block) => {
    const children = escapeBlocks(block.children, escape);
    if (block.type === 'codeBlock' || !Array.isArray(block.content)) return { ...block, children };
    return { ...block, content: escapeInline(block.content as readonly InlineItem[], escape), children };
  });
}

// The editor's document as the normalised Markdown to report and store.
export function writeDescription(editor: DescriptionKitEditor, engine: Engine): string {
  const escape: Escape = (text, lineStart) => (text === '' ? text : escapeMarkdownText(engine, text, lineStart));
  const blocks = escapeBlocks(clampHeadingLevels(fromKit(editor.document)), escape);
  return normaliseMarkdown(engine, editor.blocksToMarkdownLossy(toKit(blocks)));
}

// The blocks of a stored description; none for a blank one, or for text the
// kit reads into nothing.
export function readDescription(editor: DescriptionKitEditor, markdown: string): DescriptionBlock[] {
  if (markdown.trim() === '') return [];
  return clampHeadingLevels(fromKit(editor.tryParseMarkdownToBlocks(markdown)));
}

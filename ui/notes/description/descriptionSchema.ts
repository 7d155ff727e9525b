// The description editor's block schema: the kit's text blocks, headings of
// three levels and the plain code block; no toggles, tables, media or files.
//
// The kit does not enforce heading levels when it reads Markdown or HTML, so
// a "#### x" arrives as level 4; clampHeadingLevels folds such blocks to the
// deepest level the schema has before the editor shows them or writes them.
import {
  BlockNoteSchema,
  createCodeBlockSpec,
  createHeadingBlockSpec,
  defaultBlockSpecs,
  type BlockSpecs,
} from '@blocknote/core';

const kHeadingLevels = [1, 2, 3];
const kDeepestHeading = Math.max(...kHeadingLevels);

const { paragraph, quote, bulletListItem, numberedListItem, checkListItem, divider } = defaultBlockSpecs;

// The kit's spec types do not hold under exactOptionalPropertyTypes (the
// heading's optional toggle property), so the specs go in as the kit's
// general kind and the editor is typed by the general schema.
const kBlockSpecs = {
  paragraph,
  heading: createHeadingBlockSpec({ levels: kHeadingLevels, allowToggleHeadings: false }),
  quote,
  codeBlock: createCodeBlockSpec({ defaultLanguage: 'text' }),
  bulletListItem,
  numberedListItem,
  checkListItem,
  divider,
} as unknown as BlockSpecs;

export const descriptionSchema = BlockNoteSchema.create({ blockSpecs: kBlockSpecs });

export type DescriptionKitEditor = typeof descriptionSchema.BlockNoteEditor;

// A block as this program reads it. The kit's block type for the general
// schema has no content type at all, so blocks cross to and from the kit
// through fromKit and toKit.
export interface DescriptionBlock {
  readonly type: string;
  readonly props: Readonly<Record<string, unknown>>;
  readonly content?: unknown;
  readonly children: readonly DescriptionBlock[];
}

export const fromKit = (blocks: readonly unknown[]) => blocks as readonly DescriptionBlock[];
export const toKit = (blocks: readonly DescriptionBlock[]) => blocks as unknown as DescriptionKitEditor['document'];

export function clampHeadingLevels(blocks: readonly DescriptionBlock[]): DescriptionBlock[] {
  return blocks.map((block) => {
    const children = clampHeadingLevels(block.children);
    const level = block.type === 'heading' ? Number(block.props.level ?? 1) : 0;
    if (level <= kDeepestHeading) return { ...block, children };
    return { ...block, props: { ...block.props, level: kDeepestHeading }, children };
  });
}

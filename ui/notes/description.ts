// A task description's engine calls, typed: how big it may be, the
// Markdown the editor writes made safe and tidy, the one value to store,
// and the plain text, preview pieces and link list that rows and the task
// editor show. Every rule is the engine's; each function only names its
// call. descriptionPreview and descriptionLinks read the session's current
// state (page titles, icons, which pages are live).

import type { Engine } from '../core/engine';

export interface DescriptionSize {
  readonly length: number; // UTF-16 code units, as the store counts them
  readonly limit: number; // 5000
  readonly near: boolean; // length ≥ 4500: show the count
  readonly over: boolean; // length > 5000: refuse to save
}

export type DescriptionPiece =
  | { readonly kind: 'text'; readonly text: string }
  | { readonly kind: 'link'; readonly label: string; readonly href: string }
  | {
      readonly kind: 'page';
      readonly label: string;
      readonly href: string; // wrenfield://page/<id>
      readonly pageId: string;
      readonly icon: string | null; // the live page's icon, when it has one
      readonly missing: boolean; // the page is gone or hidden
    };

export const kRowPreviewBudget = 300;

export const descriptionSize = (engine: Engine, text: string) =>
  engine.call<DescriptionSize>('descriptionSize', { text });

// The editor's Markdown with no-break spaces and "&nbsp;" made spaces,
// trailing white space removed, and "" when nothing but white space is left.
export const normaliseMarkdown = (engine: Engine, markdown: string) =>
  engine.call<string>('normaliseMarkdown', { markdown });

// `initial` is the editor's normalised Markdown right after loading (null
// while unknown): an editor that changed nothing keeps the stored text.
export const descriptionToStore = (engine: Engine, stored: string, initial: string | null, current: string) =>
  engine.call<string>('descriptionToStore', { stored, initial, current });

// One inline text run as Markdown source, so that the reader gives back the
// same text: `lineStart` when the run begins its block, where "#", ">",
// "-", "+" and "1." would start a heading, quote or list.
export const escapeMarkdownText = (engine: Engine, text: string, lineStart: boolean) =>
  engine.call<string>('escapeMarkdownText', { text, lineStart });

export const markdownPlainText = (engine: Engine, text: string, keepTargets: boolean) =>
  engine.call<string>('markdownPlainText', { text, keepTargets });

export const shortLinkForm = (engine: Engine, url: string) => engine.call<string>('shortLinkForm', { url });

export const descriptionPreview = (engine: Engine, description: string, budget = kRowPreviewBudget) =>
  engine.call<DescriptionPiece[]>('descriptionPreview', { description, budget });

// The link and page pieces of the description, targets kept, each target once.
export const descriptionLinks = (engine: Engine, description: string) =>
  engine.call<DescriptionPiece[]>('descriptionLinks', { description });

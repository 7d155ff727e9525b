// The description editor itself, on the block editor kit. Loaded lazily by
// DescriptionEditor as a module of its own, so the kit stays out of the
// window's first bundle.
//
// It reads the stored Markdown into blocks once, reports the Markdown it
// writes back for that (the initial Markdown) with its handle, and then
// reports each change that alters the Markdown. Links are kept only where
// the engine accepts their target; a link opens on Ctrl/Cmd+click or from
// the link toolbar, never on a plain click, and Ctrl/Cmd+Enter submits.
import '@blocknote/mantine/style.css';

import { SyntaxHighlightingExtension } from '@blocknote/core/extensions';
import { en } from '@blocknote/core/locales';
import { BlockNoteView } from '@blocknote/mantine';
import { LinkToolbarController, SuggestionMenuController, useCreateBlockNote } from '@blocknote/react';
import { useEffect, useRef, type KeyboardEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import { kDescriptionEditorMark } from '../../shell/useLinkInterception';
import { acceptLinkTarget } from '../pageTree';
import { readDescription, writeDescription } from './blocksToMarkdown';
import { createCodeHighlighter } from './codeHighlighting';
import type { DescriptionEditorHandle, DescriptionEditorProps } from './DescriptionEditor';
import { descriptionSchema, toKit, type DescriptionKitEditor } from './descriptionSchema';
import { DescriptionLinkToolbar, OpenFromToolbarContext } from './linkToolbar';
import { descriptionSlashItems } from './slashMenu';
import { useDocumentTheme } from './useDocumentTheme';

const withModifierOnly = (event: { ctrlKey: boolean; metaKey: boolean; shiftKey: boolean; altKey: boolean }) =>
  (event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey;

const isBlank = (character: string) => character === '' || /\s/.test(character);

function characterBeforeCursor(editor: DescriptionKitEditor): string {
  return editor.transact((tr) => {
    const { $from } = tr.selection;
    return $from.parent.textBetween(Math.max(0, $from.parentOffset - 1), $from.parentOffset);
  });
}

function makeHandle(editor: DescriptionKitEditor, hadFocus: () => boolean): DescriptionEditorHandle {
  return {
    focus: () => editor.focus(),
    insertLink(target, text) {
      const last = editor.document.at(-1);
      if (!hadFocus() && last) editor.setTextCursorPosition(last, 'end');
      editor.focus();
      if (!isBlank(characterBeforeCursor(editor))) editor.insertInlineContent(' ');
      editor.insertInlineContent([{ type: 'link', href: target, content: text }, ' ']);
    },
  };
}

export default function DescriptionEditorKit(props: DescriptionEditorProps) {
  const { initial, placeholder, label } = props;
  const engine = useEngine();
  const theme = useDocumentTheme();
  // The callbacks as last rendered, so the editor made once calls the current ones.
  const latest = useRef(props);
  latest.current = props;
  const hadFocus = useRef(false);
  // The Markdown last reported; null until the stored text has been read.
  const reported = useRef<string | null>(null);

  const editor: DescriptionKitEditor = useCreateBlockNote(
    {
      schema: descriptionSchema,
      // The editable area is a text box of its own and needs its name too.
      domAttributes: { editor: { 'aria-label': label ?? placeholder } },
      dictionary: { ...en, placeholders: { ...en.placeholders, default: placeholder, emptyDocument: placeholder } },
      links: {
        isValidLink: (href) => acceptLinkTarget(engine, href),
        onClick: (event) => {
          if (!withModifierOnly(event)) return false;
          const anchor = event.target instanceof Element ? event.target.closest('a') : null;
          const href = anchor?.getAttribute('href');
          if (href) latest.current.onOpenLink(href);
          return true;
        },
      },
      extensions: [SyntaxHighlightingExtension({ createHighlighter: createCodeHighlighter })],
    },
    [],
  );

  useEffect(() => {
    if (reported.current !== null) return;
    const blocks = readDescription(editor, initial);
    if (blocks.length > 0) editor.replaceBlocks(editor.document, toKit(blocks));
    const initialMarkdown = writeDescription(editor, engine);
    reported.current = initialMarkdown;
    latest.current.onReady?.(makeHandle(editor, () => hadFocus.current), initialMarkdown);
  }, [editor, engine, initial]);

  const onChange = () => {
    if (reported.current === null) return;
    const markdown = writeDescription(editor, engine);
    if (markdown === reported.current) return;
    reported.current = markdown;
    latest.current.onChange(markdown);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'Enter' || !withModifierOnly(event)) return;
    event.preventDefault();
    event.stopPropagation();
    latest.current.onSubmit();
  };

  return (
    <div
      className="description-editor"
      role={label !== undefined ? 'group' : undefined}
      aria-label={label}
      data-no-shortcuts=""
      {...{ [kDescriptionEditorMark]: '' }}
      onKeyDownCapture={onKeyDown}
      onFocusCapture={() => {
        hadFocus.current = true;
      }}
    >
      <OpenFromToolbarContext.Provider value={(target) => latest.current.onOpenLink(target)}>
        <BlockNoteView
          editor={editor}
          theme={theme}
          onChange={onChange}
          sideMenu={false}
          slashMenu={false}
          emojiPicker={false}
          linkToolbar={false}
          filePanel={false}
          tableHandles={false}
        >
          <SuggestionMenuController triggerCharacter="/" getItems={async (query) => descriptionSlashItems(editor, query)} />
          <LinkToolbarController linkToolbar={DescriptionLinkToolbar} />
        </BlockNoteView>
      </OpenFromToolbarContext.Provider>
    </div>
  );
}

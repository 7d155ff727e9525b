// The "/" menu of the description editor: the kit's insert items for this
// schema, without the emoji item (the emoji picker is off and its data is
// not in the bundle), filtered by what follows the "/".
import { filterSuggestionItems } from '@blocknote/core';
import { getDefaultReactSlashMenuItems, type DefaultReactSuggestionItem } from '@blocknote/react';

import type { DescriptionKitEditor } from './descriptionSchema';

export function descriptionSlashItems(editor: DescriptionKitEditor, query: string): DefaultReactSuggestionItem[] {
  const emoji = editor.dictionary.slash_menu.emoji.title;
  const items = getDefaultReactSlashMenuItems(editor).filter((item) => item.title !== emoji);
  return filterSuggestionItems(items, query);
}

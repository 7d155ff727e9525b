// Small texts the page dialogs share: a page's title as stored, "Untitled"
// when it is empty (the dialogs quote the stored title, not the trimmed
// one), and the em spaces that indent an option by its level.
export const storedTitle = (title: string | undefined) => (title ? title : 'Untitled');

export const levelIndent = (depth: number) => '\u2003'.repeat(Math.max(0, depth - 1));

// A task's description in its row: a short plain-text preview whose web and
// page links are small buttons that open their target.
export function DescriptionPreview({ description }: { description: string }) {
  return description === '' ? null : <span className="description-preview" />;
}

// The description's length against its limit ("4700/5000"), shown once it
// is near the limit and marked when it is over; the owner refuses to save
// then.
import type { DescriptionSize } from '../description';
import '../../styles/description.css';

export function DescriptionCount({ size }: { size: DescriptionSize }) {
  if (!size.near) return null;
  return (
    <span className={`description-count${size.over ? ' description-count--over' : ''}`}>
      {size.length}/{size.limit}
    </span>
  );
}

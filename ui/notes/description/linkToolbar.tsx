// The toolbar over a link in the description editor: the kit's own edit and
// remove controls, with "Open link" between them. The kit's open button
// would hand the target to the web view; this one gives it to the owner,
// which opens it the app's way.
import {
  DeleteLinkButton,
  EditLinkButton,
  LinkToolbar,
  useComponentsContext,
  type LinkToolbarProps,
} from '@blocknote/react';
import { createContext, useContext } from 'react';

export const OpenFromToolbarContext = createContext<(target: string) => void>(() => {});

const kOpenLink = 'Open link';

function OpenLinkButton({ url }: { url: string }) {
  const components = useComponentsContext();
  const openLink = useContext(OpenFromToolbarContext);
  if (!components) return null;
  return (
    <components.LinkToolbar.Button
      className="bn-button"
      label={kOpenLink}
      mainTooltip={kOpenLink}
      isSelected={false}
      onClick={() => openLink(url)}
      icon={<span aria-hidden="true">↗</span>}
    />
  );
}

export function DescriptionLinkToolbar(props: LinkToolbarProps) {
  const { children: _kitButtons, ...link } = props;
  return (
    <LinkToolbar {...link}>
      <EditLinkButton {...link} />
      <OpenLinkButton url={link.url} />
      <DeleteLinkButton {...link} />
    </LinkToolbar>
  );
}

// Marks the platform on the document root (data-platform="mac" | "other") so
// that styles and labels can adapt to a Mac. Set once, before the first frame.

export type PlatformMark = 'mac' | 'other';

type PlatformNavigator = Pick<Navigator, 'platform'> & { userAgentData?: { platform?: string } };

export function platformOf(nav: PlatformNavigator): PlatformMark {
  const name = nav.userAgentData?.platform || nav.platform || '';
  return /^mac/i.test(name) ? 'mac' : 'other';
}

export function markPlatform(root: HTMLElement, nav: PlatformNavigator): void {
  root.dataset.platform = platformOf(nav);
}
